#pragma once

namespace jqv::fusion {

// true when the rarity table marks the rarity as one whose level cap can be released, false for
// any other or an unknown rarity.
bool isLevelCapReleaseRarity(int rarity);
// true when the rarity table marks the rarity as one whose options can be released, false otherwise.
bool isOptionReleaseRarity(int rarity);
// true when the rarity releases options and the level cap is above 1, false otherwise.
bool isOptionReleaseFuture(int rarity, int levelCap);

} // namespace jqv::fusion
