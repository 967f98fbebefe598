/*
 * Computes what the sixth sense contributes to an item, from a flat ability status and a ratio on
 * the base. One method returns the surplus over the base, the other a running total.
 */
#include "item/status/SixthSenseAbilityStatusCalculator.h"

namespace common {
namespace gmcl {

BasicStatus SixthSenseAbilityStatusCalculator::calcItemStatusAdditional(const BasicStatus& /*current*/,
                                                                        const BasicStatus& base,
                                                                        const BasicStatus& abilityStatus,
                                                                        const BasicStatusRatio& ratio)
{
    // Base 100, ability 5 and ratio 1.5 give 55. The full product is formed before the base is
    // taken off.
    return (abilityStatus + base * ratio) - base;
}

BasicStatus SixthSenseAbilityStatusCalculator::calcItemStatus(const BasicStatus& current,
                                                              const BasicStatus& base,
                                                              const BasicStatus& abilityStatus,
                                                              const BasicStatusRatio& ratio)
{
    return (current + abilityStatus) + base * ratio;
}

} // namespace gmcl
} // namespace common
