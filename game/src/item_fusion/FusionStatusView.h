#pragma once

#include "gui/Component.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace jqv {

namespace gui {
class Group;
class LabelTTF;
} // namespace gui

// The status values a fusion changed: one row per changed value with the new value and the
// difference; unchanged rows are hidden and take no room.
class FusionStatusView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/guiFusionStatusView.lua";
    static constexpr std::size_t kRowCount = 14;

    struct CreateParam {
        common::gmcl::BasicStatus before;
        common::gmcl::BasicStatus after;
    };

    struct StatusParam {
        gui::Group* pGroup = nullptr;
        gui::LabelTTF* pValue = nullptr;
        gui::LabelTTF* pDiff = nullptr;
    };

    // Null when the layout or one of its parts is missing.
    static FusionStatusView* create(const CreateParam& param);

    float getStatusParamHegiht() const;
    bool hasChanges() const { return m_hasChanges; }

protected:
    FusionStatusView() = default;
    ~FusionStatusView() override = default;

private:
    using gui::Component::init;
    bool init(const CreateParam& param);
    bool setStatusComponent();
    void setInfo(const common::gmcl::BasicStatus& before, const common::gmcl::BasicStatus& after);

    bool m_hasChanges = false;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupStatus = nullptr;
    std::array<StatusParam, kRowCount> m_rows{};
};

} // namespace jqv
