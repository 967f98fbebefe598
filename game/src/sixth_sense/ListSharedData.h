#pragma once

#include "sixth_sense/SixthSenseTypes.h"

namespace jqv::sixth_sense {

// The context every entry of one list shares.
struct ListSharedData {
    Rarity rarity = 0;
    Element element = 0;
    // The base count of distributable skills that the hand grants.
    unsigned availableSkillCount = 0;
    ID selectedId = 0;
};

} // namespace jqv::sixth_sense
