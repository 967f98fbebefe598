#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

namespace common {
namespace gmcl {

// What the equipped sixth sense adds to the job abilities.
struct SixthSenseJobAbilityStatusEnhancement {
    BasicStatus additionalStatus;
    BasicStatusRatio statusRatio;
};

} // namespace gmcl
} // namespace common
