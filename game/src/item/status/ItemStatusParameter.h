#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

#include "item/status/CorePassiveSkillStatusEnhancement.h"
#include "item/status/JobAbilityStatusEnhancement.h"
#include "item/status/PassiveSkillStatusEnhancement.h"

namespace common {
namespace gmcl {

// The inputs of the item status formula besides the base status; absent inputs stay neutral.
struct ItemStatusParameter {
    BasicStatus coreStatus;
    CorePassiveSkillStatusEnhancement corePassiveSkillEnhancement;
    PassiveSkillStatusEnhancement passiveSkillEnhancement;
    JobAbilityStatusEnhancement jobAbilityEnhancement;
    BasicStatus sixthSenseStatus;
    BasicStatusRatio sixthSenseRatio;
};

} // namespace gmcl
} // namespace common
