#pragma once

#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>

namespace jqv::sixth_sense {

// One status row of a layout's status group: the value and, beside it, the bonus, in the colours
// and with the empty text of the UI settings.
class StatusParameterDiffLayout {
public:
    using Getter = std::function<std::int32_t(const common::gmcl::BasicStatus&)>;

    StatusParameterDiffLayout(const engine::RefPtr<gui::Group>& pGroup, Getter getter);
    virtual ~StatusParameterDiffLayout() = default;
    StatusParameterDiffLayout(const StatusParameterDiffLayout&) = default;
    StatusParameterDiffLayout& operator=(const StatusParameterDiffLayout&) = default;

    void refresh(const common::gmcl::BasicStatus& base, const common::gmcl::BasicStatus& difference);

    gui::LabelTTF* getValueLabel() const { return m_pValueLabel.get(); }
    gui::LabelTTF* getDiffLabel() const { return m_pDiffLabel.get(); }

private:
    engine::RefPtr<gui::LabelTTF> m_pValueLabel;
    engine::RefPtr<gui::LabelTTF> m_pDiffLabel;
    engine::RefPtr<gui::Group> m_pDiffGroup;
    Getter m_getter;
};

} // namespace jqv::sixth_sense
