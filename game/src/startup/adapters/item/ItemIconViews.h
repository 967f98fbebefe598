#pragma once

#include "item/port/EquipmentViewPort.h"

namespace jqv {

// The quest screens' equipment icons, drawn by the equipment icon with its gift and special-rarity
// marks, and their item details, shown in the equipment detail window, their avatar previews, drawn by
// the equipment avatar view, the item box count and the item auto-select option window.
class ItemIconViews final : public EquipmentViewPort {
public:
    gui::Component* createIcon() override;
    void setupIcon(gui::Component& icon, const EquipmentIconInfo& info) override;
    void setTouchOff(gui::Component& icon) override;
    void setLocked(gui::Component& icon, bool locked) override;
    void openDetailWindow(const ItemSummary& item, bool imaginary) override;
    void closeDetailWindow() override;
    gui::Button* getTouchButton(gui::Component& icon) override;
    void setGift(gui::Component& icon, bool gift) override;
    void setEnabledSpecialRarityIcon(gui::Component& icon, bool enabled) override;
    void openDetailWindow(const EquipmentDetailRequest& request) override;
    std::shared_ptr<EquipmentAvatarPreview> createAvatarPreview() override;
    void refreshItemBoxCount(gui::Component& display, gui::Label& label, std::uint32_t count,
                             std::uint32_t capacity) override;
    void openAutoSelectOptionWindow(const AutoSelectOptionRequest& request) override;
    void closeAutoSelectOptionWindow() override;
};

} // namespace jqv
