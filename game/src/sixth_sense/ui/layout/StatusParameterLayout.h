#pragma once

#include "sixth_sense/ui/UpdateChecker.h"
#include "sixth_sense/ui/layout/StatusParameterDiffLayout.h"

#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv::gui {
class Group;
}

namespace jqv::sixth_sense {

// The fourteen status rows of an item detail's status group, each with its bonus; rows whose group
// the layout lacks are left out.
class StatusParameterLayout {
public:
    explicit StatusParameterLayout(const engine::RefPtr<gui::Group>& pGroup);
    virtual ~StatusParameterLayout() = default;
    StatusParameterLayout(const StatusParameterLayout&) = delete;
    StatusParameterLayout& operator=(const StatusParameterLayout&) = delete;

    // Stored only; marks the layout changed when the level differs.
    void setLevel(int level);
    void setOriginalStatus(const common::gmcl::BasicStatus& status);
    void setDiffStatus(const common::gmcl::BasicStatus& status);
    // Redraws every row when something changed since the last redraw.
    void refresh();

    const std::vector<StatusParameterDiffLayout>& getRows() const { return m_rows; }

private:
    std::vector<StatusParameterDiffLayout> m_rows;
    ui_common::UpdateChecker m_updateChecker;
    std::int32_t m_level = 0;
    common::gmcl::BasicStatus m_baseStatus;
    common::gmcl::BasicStatus m_diffStatus;
};

} // namespace jqv::sixth_sense
