/*
 * Applies the item formula to the base status instead of the current one, together with the core,
 * passive skill and job ability parameters.
 */
#include "item/ItemPvPEquipmentStatusCalculator.h"

#include "item/ItemStatusParameters.h"
#include "item/status/StatusCalculator.h"

namespace jqv {

common::gmcl::BasicStatus ItemPvPEquipmentStatusCalculator::calculate(
    const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& /*status*/,
    const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& /*auxiliaryRatio*/,
    const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
    item::category::ID category) const
{
    // The current status is left unnamed above, so changing it has no effect on this result.
    return common::gmcl::StatusCalculator::calcItemStatus(
        baseStatus, itemParameter(coreInfo, passiveSkillEnhancement, enhancement(category)),
        coreInfo.uniformBonus);
}

} // namespace jqv
