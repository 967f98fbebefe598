/*
 * Turns a single bonus factor into a share of the base status, or adds that share to a running
 * status. A bonus of 1.0 contributes 0.
 */
#include "item/status/UniformBonusStatusCalculator.h"

#include "item/status/BasicStatusRatio.h"

namespace common {
namespace gmcl {

BasicStatus UniformBonusStatusCalculator::calcItemStatusAdditional(const BasicStatus& /*current*/,
                                                                   const BasicStatus& base, float bonus)
{
    // The factor is rounded once and shared by every field.
    const float factor = bonus - 1.0F;
    std::array<float, BasicStatus::kFieldCount> fields{};
    fields.fill(factor);
    BasicStatusRatio ratio;
    ratio.setFields(fields);
    // A base of 200 and a bonus of 1.25 give 50, the same in effect as the uniform step of
    // StatusCalculator.
    return base * ratio;
}

BasicStatus UniformBonusStatusCalculator::calcItemStatus(const BasicStatus& current, const BasicStatus& base,
                                                         float bonus)
{
    return current + calcItemStatusAdditional(current, base, bonus);
}

} // namespace gmcl
} // namespace common
