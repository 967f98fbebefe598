#pragma once

#include "item_fusion/FusionBonusParam.h"

#include <cstdint>

// The fusion prices. Every step is single precision in the server's order, so that the price the
// client shows equals the estimate's to the last bit.
namespace jqv::fusion {

// The grow price of a base item of the rarity and level with `materials` selected: 0 with none.
std::uint32_t calcGrowCost(const FusionBonusParam::GrowCofe& coefficients, std::int32_t rarity,
                           std::int32_t level, std::uint32_t materials);
// The extend price of a base item of the rarity and level.
std::uint32_t calcExtendCost(const FusionBonusParam::ExtendCofe& coefficients, std::int32_t rarity,
                             std::int32_t level);

} // namespace jqv::fusion
