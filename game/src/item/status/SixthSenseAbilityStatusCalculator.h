#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

namespace common {
namespace gmcl {

// The sixth sense's share of an item status.
class SixthSenseAbilityStatusCalculator {
public:
    // (abilityStatus + base x ratio) - base; `current` is not used.
    static BasicStatus calcItemStatusAdditional(const BasicStatus& current, const BasicStatus& base,
                                                const BasicStatus& abilityStatus,
                                                const BasicStatusRatio& ratio);
    // (current + abilityStatus) + base x ratio: base is not subtracted here.
    static BasicStatus calcItemStatus(const BasicStatus& current, const BasicStatus& base,
                                      const BasicStatus& abilityStatus, const BasicStatusRatio& ratio);
};

} // namespace gmcl
} // namespace common
