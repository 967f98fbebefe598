#pragma once

#include "sixth_sense/SixthSenseTypes.h"

namespace jqv::sixth_sense {

// An item a sixth sense is shown as for a rarity and element.
struct AssociatedItemInfo {
    MultiID itemId;
    Rarity rarity = 0;
    Element element = 0;
    MultiID backgroundId;
    bool isDefault = false;
};

} // namespace jqv::sixth_sense
