#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

namespace common {
namespace gmcl {

// The passive-skill enhancement of an item's option cores.
struct CorePassiveSkillStatusEnhancement {
    BasicStatus additionalStatus;
    BasicStatusRatio statusRatio;
};

} // namespace gmcl
} // namespace common
