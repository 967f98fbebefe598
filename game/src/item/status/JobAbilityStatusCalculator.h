/*
 * Declares stateless steps that merge job-ability enhancements and turn them into character or
 * item values. Merged enhancements can be fed back in as operands, so several abilities may be
 * folded one after another before the result is applied to a status.
 */
#pragma once

#include "item/status/JobAbilityStatusEnhancement.h"

namespace common {
namespace gmcl {

// The job-ability steps; ratios combine additively around 1.0.
class JobAbilityStatusCalculator {
public:
    static BasicStatusRatio calcRatio(const BasicStatusRatio& lhs, const BasicStatusRatio& rhs);
    static JobAbilityStatusEnhancement calcEnhancement(const JobAbilityStatusEnhancement& lhs,
                                                       const JobAbilityStatusEnhancement& rhs);
    static BasicStatus calcCharacterStatus(const BasicStatus& base,
                                           const JobAbilityStatusEnhancement& enhancement);
    // `current` is not used.
    static BasicStatus calcItemStatusAdditional(const BasicStatus& current, const BasicStatus& base,
                                                const JobAbilityStatusEnhancement& enhancement);
    // Adds the share from calcItemStatusAdditional to `current`; the ratio acts on `base`, so
    // earlier bonuses in `current` are not scaled again.
    static BasicStatus calcItemStatus(const BasicStatus& current, const BasicStatus& base,
                                      const JobAbilityStatusEnhancement& enhancement);
};

} // namespace gmcl
} // namespace common
