#pragma once

#include "system/utility/MultiID.h"

namespace jqv::garage {

// The garage key of an item: its master id and level-cap step.
struct GarageItemID {
    GarageItemID(const MultiID& masterId, unsigned int levelCapStep)
        : masterId(masterId), levelCapStep(levelCapStep)
    {
    }

    bool operator==(const GarageItemID& other) const
    {
        return masterId == other.masterId && levelCapStep == other.levelCapStep;
    }

    MultiID masterId;
    unsigned int levelCapStep = 0;
};

} // namespace jqv::garage
