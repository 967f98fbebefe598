/*
 * Computes a status from the item's status and its core values, both scaled by the auxiliary
 * ratio. The base status, the passive skill enhancement and the category are accepted but do not
 * affect the result.
 */
#include "item/ItemAuxiliaryStatusCalculator.h"

#include "item/status/UniformBonusStatusCalculator.h"

namespace jqv {

common::gmcl::BasicStatus ItemAuxiliaryStatusCalculator::calculate(
    const common::gmcl::BasicStatus& /*baseStatus*/, const common::gmcl::BasicStatus& status,
    const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
    const common::gmcl::PassiveSkillStatusEnhancement& /*passiveSkillEnhancement*/,
    item::category::ID /*category*/) const
{
    // The bonus is calculated from the unscaled status and added to it before scaling, so the
    // ratio applies to the bonus as well.
    const common::gmcl::BasicStatus uniform =
        common::gmcl::UniformBonusStatusCalculator::calcItemStatusAdditional(common::gmcl::BasicStatus(),
                                                                             status, coreInfo.uniformBonus);
    return (status + uniform) * auxiliaryRatio + coreInfo.status * auxiliaryRatio;
}

} // namespace jqv
