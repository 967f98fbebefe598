#pragma once

#include "item/ItemBoxType.h"
#include "item/category/Filter.h"
#include "item/port/FusionRarity.h"

#include <cstdint>
#include <vector>

// The rules the fusion lists share: the categories of the grow and extend tabs (an equipment of the
// tab's kind, or a material of that kind) and, from the item model, the two rarity predicates.
namespace jqv::fusion {

// true when the estimate answer's price equals the one the client computed, so the confirmation may
// open; false otherwise. A mismatch says nothing to the player (the next coefficient notice settles
// it) and logs one Warning with both prices.
bool acceptEstimatedPrice(std::uint32_t computed, std::uint32_t estimated);

// The owned boxes the fusion windows look an item up in, in this order.
const std::vector<e_ItemBoxType>& getSearchBoxTypes();

item::category::Predicate targetGrowSelectWeapon();
item::category::Predicate targetGrowSelectProtector();
item::category::Predicate targetGrowSelectAccessory();
item::category::Predicate targetExtendSelectWeapon();
item::category::Predicate targetExtendSelectProtector();
item::category::Predicate targetExtendSelectAccessory();

} // namespace jqv::fusion
