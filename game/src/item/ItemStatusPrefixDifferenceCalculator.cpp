/*
 * Adds up three parts: the cores' flat status, the addition from their passive skills and the
 * addition from their uniform bonus.
 */
#include "item/ItemStatusPrefixDifferenceCalculator.h"

#include "item/status/PassiveSkillStatusCalculator.h"
#include "item/status/UniformBonusStatusCalculator.h"

namespace jqv {

common::gmcl::BasicStatus ItemStatusPrefixDifferenceCalculator::calculate(
    const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
    const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& /*auxiliaryRatio*/,
    const common::gmcl::PassiveSkillStatusEnhancement& /*passiveSkillEnhancement*/,
    item::category::ID /*category*/) const
{
    // Chosen once by the constructor's flag, this status feeds both additions below, so the
    // uniform bonus is not worked out from a figure already raised by the cores.
    const common::gmcl::BasicStatus& from = m_useBaseStatus ? baseStatus : status;
    const common::gmcl::BasicStatus cores =
        coreInfo.status + common::gmcl::PassiveSkillStatusCalculator::calcItemStatusAdditional(
                              from, coreInfo.status, coreInfo.passiveSkillEnhancement);
    return cores + common::gmcl::UniformBonusStatusCalculator::calcItemStatusAdditional(
                       common::gmcl::BasicStatus(), from, coreInfo.uniformBonus);
}

} // namespace jqv
