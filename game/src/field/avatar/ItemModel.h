#pragma once

#include "flash/linkage/AvatarPartIds.h"

namespace jqv {

// An item's look on one site, as the item model hands it to the avatar: the site and the triple
// number (the `AvatarTrippleID::getID` form).
struct ItemModel {
    PSID site{};
    int id = 0;
};

} // namespace jqv
