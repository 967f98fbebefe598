/*
 * Lets the quest screens create and change equipment icons while holding them as plain gui
 * components. Each setter goes through iconOf to reach the icon behind the component and does
 * nothing when there is none.
 */
#include "startup/EquipmentIconViews.h"

#include "gui/Button.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconComponent.h"

namespace jqv {

namespace {

EquipmentIcon* iconOf(gui::Component& component)
{
    // The cast gives null for a component of another type, so such a component is ignored.
    auto* pComponent = dynamic_cast<EquipmentIconComponent*>(&component);
    return pComponent ? pComponent->getEquipmentIcon().get() : nullptr;
}

} // namespace

gui::Component* EquipmentIconViews::createIcon()
{
    return EquipmentIconComponent::create();
}

void EquipmentIconViews::setupIcon(gui::Component& icon, const EquipmentIconInfo& info)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setupIcon(info);
    }
}

void EquipmentIconViews::setTouchOff(gui::Component& icon)
{
    EquipmentIcon* pIcon = iconOf(icon);
    if (pIcon && pIcon->getTouchButton()) {
        pIcon->getTouchButton()->setTouchEnabled(false);
    }
}

void EquipmentIconViews::setLocked(gui::Component& icon, bool locked)
{
    if (EquipmentIcon* pIcon = iconOf(icon)) {
        pIcon->setLocked(locked);
    }
}

} // namespace jqv
