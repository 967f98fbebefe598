/*
 * Copies the cores' status and passive enhancement, plus the two enhancements passed in, into one
 * parameter object; members not assigned here keep what default construction gives them.
 */
#include "item/ItemStatusParameters.h"

namespace jqv {

common::gmcl::ItemStatusParameter itemParameter(const CoreInfo& coreInfo,
                                                const common::gmcl::PassiveSkillStatusEnhancement& passive,
                                                const common::gmcl::JobAbilityStatusEnhancement& jobAbility)
{
    common::gmcl::ItemStatusParameter parameter;
    parameter.coreStatus = coreInfo.status;
    parameter.corePassiveSkillEnhancement = coreInfo.passiveSkillEnhancement;
    parameter.passiveSkillEnhancement = passive;
    parameter.jobAbilityEnhancement = jobAbility;
    return parameter;
}

} // namespace jqv
