#pragma once

#include "protocol/shop_gift_avatar/t_GiftInfo.h"

#include <string>

namespace jqv::gui {
class Component;
}

namespace jqv {

// The pictures of a gift shared by the gift box's windows.
class GiftItemIcon {
public:
    // "gui/gift/" + the MultiID text of the icon id + ".png": the money and gem gifts' picture.
    static std::string giftIconPath(int giftIconID);
    // An equipment icon of the gift's item for the own character's sex, unlocked, autoreleased.
    static gui::Component* createEquipmentIcon(const GmClProto::t_GiftItem& item);
    // A plain sixth-sense reward icon of the item's icon id, autoreleased.
    static gui::Component* createSixthSenseIcon(const GmClProto::t_GiftItem& item);
    // The category picture's path; empty when there is none.
    static std::string categoryPicturePath(const GmClProto::t_GiftItem& item);
};

} // namespace jqv
