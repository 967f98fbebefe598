#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

#include "item/status/JobAbilityStatusEnhancement.h"
#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"

namespace common {
namespace gmcl {

// The inputs of the character status formula.
struct CharacterStatusParameter {
    JobAbilityStatusEnhancement jobAbilityEnhancement;
    SixthSenseJobAbilityStatusEnhancement sixthSenseJobAbilityEnhancement;
};

} // namespace gmcl
} // namespace common
