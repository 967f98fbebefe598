#pragma once

#include "item/fusion/FusionBonusParam.h"

#include <cstdint>

// The fusion prices and the campaign's material experience. Every step is single precision in the
// server's order, so that the price the client shows equals the estimate's to the last bit.
namespace jqv::fusion {

// The grow price of a base item of the rarity and level with `materials` selected: 0 with none.
std::uint32_t calcGrowCost(const FusionBonusParam::GrowCofe& coefficients, std::int32_t rarity,
                           std::int32_t level, std::uint32_t materials);
// The extend price of a base item of the rarity and level.
std::uint32_t calcExtendCost(const FusionBonusParam::ExtendCofe& coefficients, std::int32_t rarity,
                             std::int32_t level);
// A material's experience with the first campaign row of its rarity; the base without such a row or
// with a rate that is not a number.
std::uint32_t calcGrowMaterialExp(std::uint32_t baseExp, std::int32_t rarity,
                                  const FusionBonusParam::CampaignBonusTable& expBonus);
// The first campaign row of the rarity, or null.
const FusionBonusParam::CampaignBonus* findCampaignBonus(const FusionBonusParam::CampaignBonusTable& table,
                                                         std::int32_t rarity);

} // namespace jqv::fusion
