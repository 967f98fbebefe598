#pragma once

#include "item/status/BasicStatus.h"

namespace common {
namespace gmcl {

// The option cores' uniform bonus on the base status.
class UniformBonusStatusCalculator {
public:
    // base x (bonus - 1); `current` is not used.
    static BasicStatus calcItemStatusAdditional(const BasicStatus& current, const BasicStatus& base,
                                                float bonus);
    static BasicStatus calcItemStatus(const BasicStatus& current, const BasicStatus& base, float bonus);
};

} // namespace gmcl
} // namespace common
