#pragma once

#include "item/CoreSkill.h"
#include "item/status/BasicStatus.h"
#include "item/status/CorePassiveSkillStatusEnhancement.h"

#include <vector>

namespace jqv {

// The combined effect of an item's option cores; the uniform bonus scales every status field.
struct CoreInfo {
    common::gmcl::BasicStatus status;
    common::gmcl::CorePassiveSkillStatusEnhancement passiveSkillEnhancement;
    std::vector<CoreSkill> skills;
    float uniformBonus = 0.0F;
};

} // namespace jqv
