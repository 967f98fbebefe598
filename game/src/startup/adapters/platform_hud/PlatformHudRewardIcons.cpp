/*
 * Builds display-only reward icons for the caller to place. Both creators return null when the
 * icon can't be made, so the caller has to check, and both switch touch off so that the icons
 * don't react to taps.
 */
#include "startup/adapters/platform_hud/PlatformHudRewardIcons.h"

#include "gui/Button.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconComponent.h"
#include "sixth_sense/ui/layout/SixthSenseRewardIcon.h"

#include <cstdint>

namespace jqv {

gui::Component* PlatformHudRewardIcons::createEquipmentRewardIcon(const sns::EquipmentRewardIconInfo& info)
{
    EquipmentIconComponent* pComponent = EquipmentIconComponent::create();
    if (!pComponent) {
        return nullptr;
    }
    EquipmentIcon& icon = *pComponent->getEquipmentIcon();
    icon.setupIcon(EquipmentIconInfo(info.sex, info.iconID, static_cast<item::category::ID>(info.categoryID),
                                     info.elementType, info.rarity, 0, 0, 0, 0, {}, {}));
    icon.setLocked(false);
    // The icon may have a touch button of its own, which is switched off separately from the
    // component below.
    if (icon.getTouchButton()) {
        icon.getTouchButton()->setTouchEnabled(false);
    }
    pComponent->setTouchEnabled(false);
    // Anchored at its centre, so the position the caller sets is the middle of the icon.
    pComponent->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return pComponent;
}

gui::Component* PlatformHudRewardIcons::createSixthSenseRewardIcon(int iconID)
{
    sixth_sense::SixthSenseRewardIcon* pIcon =
        sixth_sense::SixthSenseRewardIcon::create({static_cast<std::uint32_t>(iconID)});
    if (pIcon) {
        pIcon->setTouchEnabled(false);
    }
    return pIcon;
}

} // namespace jqv
