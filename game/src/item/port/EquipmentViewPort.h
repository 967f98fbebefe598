#pragma once

#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/Label.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/port/AutoSelectOptionRequest.h"
#include "item/port/EquipmentAvatarPreview.h"
#include "item/port/EquipmentDetailRequest.h"
#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <memory>

namespace jqv {

struct ItemSummary;

// What the quest screens need of the equipment screens, which build on the quest screens.
class EquipmentViewPort {
public:
    static constexpr const char* kName = "EquipmentViewPort";
    static constexpr float kIconSize = 92.0f;

    virtual ~EquipmentViewPort() = default;

    // An equipment icon, autoreleased; the default is a plain component of the icon's size, so that
    // item icons still lay out.
    virtual gui::Component* createIcon()
    {
        FeaturePorts::logNotWired(kName, __func__);
        gui::Component* pIcon = gui::Component::create();
        if (pIcon) {
            pIcon->setContentSize(engine::Size(kIconSize, kIconSize));
        }
        return pIcon;
    }
    virtual void setupIcon(gui::Component& icon, const EquipmentIconInfo& info)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Turns off the icon's own touch part and its locked mark.
    virtual void setTouchOff(gui::Component& icon) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void setLocked(gui::Component& icon, bool locked) { FeaturePorts::logNotWired(kName, __func__); }
    // The detail window of the item, without buttons; `imaginary` for an item the player does not
    // own. The default opens nothing.
    virtual void openDetailWindow(const ItemSummary& item, bool imaginary)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Queues the close of the detail window.
    virtual void closeDetailWindow() { FeaturePorts::logNotWired(kName, __func__); }
    // The icon's touch part: its "TouchButton" child, or null when it has none.
    virtual gui::Button* getTouchButton(gui::Component& icon)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return icon.findChildComponentByName<gui::Button>("TouchButton");
    }
    // The gift mark of a prize sent to the gift box.
    virtual void setGift(gui::Component& icon, bool gift) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void setEnabledSpecialRarityIcon(gui::Component& icon, bool enabled)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Opens the detail window, or brings the open one to the front with the new item. The default
    // opens nothing.
    virtual void openDetailWindow(const EquipmentDetailRequest& request)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // An avatar preview for a layout part; the default shows nothing.
    virtual std::shared_ptr<EquipmentAvatarPreview> createAvatarPreview()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::make_shared<EquipmentAvatarPreview>();
    }
    // Draws the item box count display (its component and its label) for the count against the
    // capacity; without the item screens it draws nothing of its own.
    virtual void refreshItemBoxCount(gui::Component& display, gui::Label& label, std::uint32_t count,
                                     std::uint32_t capacity)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Opens the item auto-select option window, or updates the open one. Without it nothing opens and
    // the caller's option bits stay.
    virtual void openAutoSelectOptionWindow(const AutoSelectOptionRequest& request)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Queues the close of the auto-select option window.
    virtual void closeAutoSelectOptionWindow() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
