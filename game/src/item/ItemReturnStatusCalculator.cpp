/*
 * Returns the given status as a copy and ignores the other five arguments, so neither core,
 * auxiliary, passive-skill nor category data alters it.
 */
#include "item/ItemReturnStatusCalculator.h"

namespace jqv {

common::gmcl::BasicStatus ItemReturnStatusCalculator::calculate(
    const common::gmcl::BasicStatus& /*baseStatus*/, const common::gmcl::BasicStatus& status,
    const CoreInfo& /*coreInfo*/, const common::gmcl::BasicStatusRatio& /*auxiliaryRatio*/,
    const common::gmcl::PassiveSkillStatusEnhancement& /*passiveSkillEnhancement*/,
    item::category::ID /*category*/) const
{
    return status;
}

} // namespace jqv
