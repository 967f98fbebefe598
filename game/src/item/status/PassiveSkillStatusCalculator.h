#pragma once

#include "item/status/CorePassiveSkillStatusEnhancement.h"
#include "item/status/PassiveSkillStatusEnhancement.h"

namespace common {
namespace gmcl {

// The passive-skill steps of the item status; they never touch the six resistances.
class PassiveSkillStatusCalculator {
public:
    // The first 15 fields take their fixed value or additional + current x ratio; `base` is not used.
    static BasicStatus calcItemStatus(const BasicStatus& current, const BasicStatus& base,
                                      const PassiveSkillStatusEnhancement& enhancement);
    // base x (ratio - 1) + additional; `coreStatus` is not used.
    static BasicStatus calcItemStatusAdditional(const BasicStatus& base, const BasicStatus& coreStatus,
                                                const CorePassiveSkillStatusEnhancement& enhancement);
};

} // namespace gmcl
} // namespace common
