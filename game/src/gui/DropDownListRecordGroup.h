#pragma once

#include "gui/DropDownListRecord.h"
#include "gui/Group.h"

#include <memory>
#include <vector>

namespace jqv::gui {

// One row of a drop-down list: its cells side by side. A refilled row keeps its cells and clears
// the ones it does not need; a place whose cell could not be built stays empty.
class DropDownListRecordGroup : public Group {
public:
    static constexpr float kGap = 12.0f;

    using Infos = std::vector<std::shared_ptr<DropDownListRecord::Info>>;

    static DropDownListRecordGroup* create(const Infos& infos);

    using Group::init;
    bool init(const Infos& infos);
    void updateInfo(const Infos& infos);

    const std::vector<std::shared_ptr<DropDownListRecord>>& getRecords() const { return m_records; }

protected:
    DropDownListRecordGroup() = default;
    ~DropDownListRecordGroup() override = default;

private:
    std::vector<std::shared_ptr<DropDownListRecord>> m_records;
};

} // namespace jqv::gui
