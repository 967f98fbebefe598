#pragma once

#include "item/CoreInfo.h"
#include "item/status/ItemStatusParameter.h"

namespace jqv {

// The item formula's inputs for a calculator: the cores, the passive skills and the job-ability
// enhancement, without a sixth sense.
common::gmcl::ItemStatusParameter itemParameter(const CoreInfo& coreInfo,
                                                const common::gmcl::PassiveSkillStatusEnhancement& passive,
                                                const common::gmcl::JobAbilityStatusEnhancement& jobAbility);

} // namespace jqv
