#include "item_fusion/FusionCost.h"

#include "base/utility/NumberConversion.h"

#include <cmath>

namespace jqv::fusion {
namespace {

// Integers enter as unsigned values, as the server converts them.
float asFloat(std::int32_t value)
{
    return static_cast<float>(static_cast<std::uint32_t>(value));
}

// Each product is rounded to single precision before it is added (no contraction in this build).
float baseCost(float costTangent, float costShift, float costBonus, float ralityTangent, std::int32_t rarity,
               std::int32_t level)
{
    float value = asFloat(rarity) * ralityTangent;
    value = value + asFloat(level) * costTangent;
    value = value + costShift;
    return value * costBonus;
}

// Server coefficients may be NaN, infinite or huge: the conversion saturates, NaN giving 0.
std::uint32_t toPrice(float value)
{
    return saturatingCast<std::uint32_t>(static_cast<double>(std::ceil(value)), 0U);
}

} // namespace

std::uint32_t calcGrowCost(const FusionBonusParam::GrowCofe& coefficients, std::int32_t rarity,
                           std::int32_t level, std::uint32_t materials)
{
    if (materials == 0) {
        return 0;
    }
    const float value = baseCost(coefficients.cost_tangent, coefficients.cost_shift, coefficients.cost_bonus,
                                 coefficients.rality_tangent, rarity, level) *
                        static_cast<float>(materials);
    return toPrice(value);
}

std::uint32_t calcExtendCost(const FusionBonusParam::ExtendCofe& coefficients, std::int32_t rarity,
                             std::int32_t level)
{
    return toPrice(baseCost(coefficients.cost_tangent, coefficients.cost_shift, coefficients.cost_bonus,
                            coefficients.rality_tangent, rarity, level));
}

} // namespace jqv::fusion
