/*
 * Opens the detail window on given items so that a test can look at what its panels show.
 * startDetail has to run first, as it supplies the layouts and links the window stack; show then
 * opens the window, and label and colorOf read texts and colours from it. With PlainCalculator in
 * place, the numbers come from the item alone.
 */
#pragma once

#include "DetailWindowFixture.h"

#include "base/object/CCMakeShared.h"
#include "engine/text/TextLabel.h"
#include "gui/LabelTTF.h"
#include "item/ItemStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <memory>
#include <string>

namespace detailtest {

// Shows an item's own status unchanged.
class PlainCalculator : public jqv::ItemStatusCalculator {
public:
    common::gmcl::BasicStatus calculate(const common::gmcl::BasicStatus& /*base*/,
                                        const common::gmcl::BasicStatus& status,
                                        const jqv::CoreInfo& /*coreInfo*/,
                                        const common::gmcl::BasicStatusRatio& /*ratio*/,
                                        const common::gmcl::PassiveSkillStatusEnhancement& /*enhancement*/,
                                        jqv::item::category::ID /*category*/) const override
    {
        return status;
    }
};

inline engine::Color3B colorOf(const jqv::gui::LabelTTF& label)
{
    // The alpha is dropped, so a label can be compared with a plain Color3B whatever its opacity.
    const engine::Color4B color = label.getTextLabel()->getTextColor();
    return engine::Color3B(color.r, color.g, color.b);
}

// The detail window opened over the fixture layouts, for looking at its panels.
class DetailPanelFixture : public DetailWindowFixture {
protected:
    using Window = jqv::EquipmentDetailWindow;

    std::shared_ptr<Window> show(const std::shared_ptr<jqv::ItemOne>& pBefore,
                                 const std::shared_ptr<jqv::ItemOne>& pAfter, Window::ViewMode mode,
                                 bool canReleaseOption = false)
    {
        Window::Parameter parameter;
        parameter.before = Window::ItemData(pBefore);
        parameter.after = Window::ItemData(pAfter);
        parameter.calculator = std::make_shared<PlainCalculator>();
        parameter.viewMode = mode;
        parameter.canReleaseOption = canReleaseOption;
        std::shared_ptr<Window> pOpened;
        // The callback writes into the local pOpened, so settle has to run it before the return. A
        // window that failed to open comes back as null.
        Window::createOrOpen(false, nullptr, parameter,
                             [&pOpened](const std::shared_ptr<Window>& pWindow) { pOpened = pWindow; });
        settle();
        return pOpened;
    }

    // The search starts at the layout root, so for a name the layout repeats, such as PrefixName,
    // it does not say which frame the label belongs to.
    jqv::gui::LabelTTF& label(const Window& window, const std::string& name) const
    {
        auto* pLabel = window.getLayout()->findChildComponentByName<jqv::gui::LabelTTF>(name);
        EXPECT_NE(pLabel, nullptr) << name;
        return *pLabel;
    }
};

} // namespace detailtest
