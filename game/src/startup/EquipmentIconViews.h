#pragma once

#include "quest/gui/port/EquipmentViewPort.h"

namespace jqv {

// The quest screens' equipment icons, drawn by the equipment icon; the detail window rows keep their
// defaults until the detail window is wired.
class EquipmentIconViews final : public EquipmentViewPort {
public:
    gui::Component* createIcon() override;
    void setupIcon(gui::Component& icon, const EquipmentIconInfo& info) override;
    void setTouchOff(gui::Component& icon) override;
    void setLocked(gui::Component& icon, bool locked) override;
};

} // namespace jqv
