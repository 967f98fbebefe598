#pragma once

#include "item/ItemBoxType.h"
#include "item/category/Filter.h"
#include "item/port/FusionRarity.h"

#include <vector>

// The rules the fusion lists share: the categories of the grow and extend tabs (an equipment of the
// tab's kind, or a material of that kind) and, from the item model, the two rarity predicates.
namespace jqv::fusion {

// The owned boxes the fusion windows look an item up in, in this order.
const std::vector<e_ItemBoxType>& getSearchBoxTypes();

item::category::Predicate targetGrowSelectWeapon();
item::category::Predicate targetGrowSelectProtector();
item::category::Predicate targetGrowSelectAccessory();
item::category::Predicate targetExtendSelectWeapon();
item::category::Predicate targetExtendSelectProtector();
item::category::Predicate targetExtendSelectAccessory();

} // namespace jqv::fusion
