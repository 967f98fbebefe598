#pragma once

#include "flash/linkage/AvatarPartIds.h"

namespace jqv {

// An item's look on one site, as the avatar takes it from an item's models: the site and the
// triple number (the `AvatarTrippleID::getID` form).
struct AvatarSiteModel {
    PSID site{};
    int id = 0;
};

} // namespace jqv
