/*
 * Applies the item formula to the current status, with the core, the passive skills and the job
 * abilities combined into one parameter. The base status and the auxiliary ratio do not enter the
 * result.
 */
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"

#include "item/ItemStatusParameters.h"
#include "item/port/JobAbilityStatusPort.h"
#include "item/status/StatusCalculator.h"
#include "network/port/OwnPort.h"

namespace jqv {

common::gmcl::BasicStatus ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator::calculate(
    const common::gmcl::BasicStatus& /*baseStatus*/, const common::gmcl::BasicStatus& status,
    const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& /*auxiliaryRatio*/,
    const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
    item::category::ID category) const
{
    return common::gmcl::StatusCalculator::calcItemStatus(
        status, itemParameter(coreInfo, passiveSkillEnhancement, enhancement(category)),
        coreInfo.uniformBonus);
}

common::gmcl::JobAbilityStatusEnhancement
ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator::enhancement(item::category::ID category) const
{
    // The character is looked up on each call, so the result follows the current login and the job
    // last set.
    const std::uint64_t cuid = FeaturePorts::get<OwnPort>().getLoginCUID();
    return FeaturePorts::get<JobAbilityStatusPort>().calcItemStatusEnhancement(cuid, m_jobID, category);
}

} // namespace jqv
