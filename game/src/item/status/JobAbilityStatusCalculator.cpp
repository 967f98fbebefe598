/*
 * Merges job-ability enhancements and applies them to a status. For a character the flat additions
 * go in before the ratio and are scaled with the base; for an item the ratio scales the base alone
 * and the additions stay flat. The item share is computed apart from the running status and then
 * added to it.
 */
#include "item/status/JobAbilityStatusCalculator.h"

namespace common {
namespace gmcl {

// Bonuses add up instead of compounding: 1.25 and 1.5 give 1.75, where a product would give 1.875.
BasicStatusRatio JobAbilityStatusCalculator::calcRatio(const BasicStatusRatio& lhs,
                                                       const BasicStatusRatio& rhs)
{
    return (lhs + rhs) - 1.0F;
}

JobAbilityStatusEnhancement
JobAbilityStatusCalculator::calcEnhancement(const JobAbilityStatusEnhancement& lhs,
                                            const JobAbilityStatusEnhancement& rhs)
{
    JobAbilityStatusEnhancement result;
    result.additionalStatus = lhs.additionalStatus + rhs.additionalStatus;
    result.statusRatio = calcRatio(lhs.statusRatio, rhs.statusRatio);
    return result;
}

// Base 100, addition 10 and ratio 1.5 give 165, since the addition is scaled too.
BasicStatus JobAbilityStatusCalculator::calcCharacterStatus(const BasicStatus& base,
                                                            const JobAbilityStatusEnhancement& enhancement)
{
    return (base + enhancement.additionalStatus) * enhancement.statusRatio;
}

BasicStatus
JobAbilityStatusCalculator::calcItemStatusAdditional(const BasicStatus& /*current*/, const BasicStatus& base,
                                                     const JobAbilityStatusEnhancement& enhancement)
{
    // Base 100, ratio 1.5 and addition 10 give a share of 60; a neutral enhancement gives 0.
    return base * (enhancement.statusRatio - 1.0F) + enhancement.additionalStatus;
}

BasicStatus JobAbilityStatusCalculator::calcItemStatus(const BasicStatus& current, const BasicStatus& base,
                                                       const JobAbilityStatusEnhancement& enhancement)
{
    return current + calcItemStatusAdditional(current, base, enhancement);
}

} // namespace gmcl
} // namespace common
