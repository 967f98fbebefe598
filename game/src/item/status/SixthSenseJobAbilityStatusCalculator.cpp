/*
 * Merges sixth-sense job-ability enhancements and computes their surplus for a character. The
 * ratios are merged by the job-ability rule, so both kinds of enhancement stack alike.
 */
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"

#include "item/status/JobAbilityStatusCalculator.h"

namespace common {
namespace gmcl {

SixthSenseJobAbilityStatusEnhancement
SixthSenseJobAbilityStatusCalculator::calcEnhancement(const SixthSenseJobAbilityStatusEnhancement& lhs,
                                                      const SixthSenseJobAbilityStatusEnhancement& rhs)
{
    SixthSenseJobAbilityStatusEnhancement result;
    result.additionalStatus = lhs.additionalStatus + rhs.additionalStatus;
    result.statusRatio = JobAbilityStatusCalculator::calcRatio(lhs.statusRatio, rhs.statusRatio);
    return result;
}

BasicStatus SixthSenseJobAbilityStatusCalculator::calcCharacterStatus(
    const BasicStatus& base, const SixthSenseJobAbilityStatusEnhancement& enhancement)
{
    // Base 100, addition 5 and ratio 1.5 give 55; the caller adds this to a status that already
    // contains the base.
    return (enhancement.additionalStatus + base * enhancement.statusRatio) - base;
}

} // namespace gmcl
} // namespace common
