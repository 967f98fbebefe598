/*
 * Turns the data of a gift into pictures for the gift windows. The file path is put together here,
 * while icons and category pictures come from the equipment, sixth-sense and item model ports.
 * Nothing is kept between calls: the ports are looked up anew, and a null icon or empty path is
 * left to the caller to handle.
 */
#include "gift/GiftItemIcon.h"

#include "base/utility/MultiID.h"
#include "character/OwnManager.h"
#include "gui/Component.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"
#include "quest/port/ItemModelPort.h"
#include "quest_gui/port/SixthSenseViewPort.h"

namespace jqv {

std::string GiftItemIcon::giftIconPath(int giftIconID)
{
    // The cast makes a negative id wrap to a large unsigned one: -1 becomes 4294967295.
    return "gui/gift/" + MultiID(static_cast<std::uint32_t>(giftIconID)).toString() + ".png";
}

gui::Component* GiftItemIcon::createEquipmentIcon(const GmClProto::t_GiftItem& item)
{
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    gui::Component* pIcon = view.createIcon();
    if (!pIcon) {
        return nullptr;
    }
    // Without an initialized OwnManager there is no character to ask, so the icon info gets
    // kSexMyself instead.
    const int sex = OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getSex()
                                                : EquipmentIconInfo::kSexMyself;
    const ItemElementType element = FeaturePorts::get<ItemModelPort>().toElementType(item.element.value);
    view.setupIcon(*pIcon,
                   EquipmentIconInfo(sex, item.iIconID, static_cast<item::category::ID>(item.iCategory),
                                     element, item.iRarity, 0, 0, 0, 0, {}, {}));
    view.setLocked(*pIcon, false);
    return pIcon;
}

gui::Component* GiftItemIcon::createSixthSenseIcon(const GmClProto::t_GiftItem& item)
{
    return FeaturePorts::get<SixthSenseViewPort>().createPlainRewardIcon(item.iIconID);
}

std::string GiftItemIcon::categoryPicturePath(const GmClProto::t_GiftItem& item)
{
    return FeaturePorts::get<ItemModelPort>().generatePathFromItemCategory(item.iCategory);
}

} // namespace jqv
