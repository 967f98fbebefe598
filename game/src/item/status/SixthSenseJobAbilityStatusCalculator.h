#pragma once

#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"

namespace common {
namespace gmcl {

// The sixth sense's job-ability share of a character status.
class SixthSenseJobAbilityStatusCalculator {
public:
    static SixthSenseJobAbilityStatusEnhancement
    calcEnhancement(const SixthSenseJobAbilityStatusEnhancement& lhs,
                    const SixthSenseJobAbilityStatusEnhancement& rhs);
    // (additional + base x ratio) - base: a neutral enhancement gives 0.
    static BasicStatus calcCharacterStatus(const BasicStatus& base,
                                           const SixthSenseJobAbilityStatusEnhancement& enhancement);
};

} // namespace gmcl
} // namespace common
