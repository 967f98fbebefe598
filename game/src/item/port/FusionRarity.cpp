/*
 * Answers release questions from the flags of the rarity table; a rarity the table doesn't know
 * gives false.
 */
#include "item/port/FusionRarity.h"

#include "item/ItemRarityInfoTable.h"

namespace jqv::fusion {

bool isLevelCapReleaseRarity(int rarity)
{
    const auto found = ItemRarityInfoTable::findRarityInfo(rarity);
    return found && (*found)->levelCapRelease;
}

bool isOptionReleaseRarity(int rarity)
{
    const auto found = ItemRarityInfoTable::findRarityInfo(rarity);
    return found && (*found)->optionRelease;
}

bool isOptionReleaseFuture(int rarity, int levelCap)
{
    // With a releasing rarity, level cap 1 still gives false and 2 is the lowest that passes.
    return isOptionReleaseRarity(rarity) && levelCap > 1;
}

} // namespace jqv::fusion
