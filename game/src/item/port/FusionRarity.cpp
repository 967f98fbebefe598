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

} // namespace jqv::fusion
