#include "item/status/StatusCalculator.h"

#include "item/status/JobAbilityStatusCalculator.h"
#include "item/status/PassiveSkillStatusCalculator.h"
#include "item/status/SixthSenseAbilityStatusCalculator.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"
#include "item/status/UniformBonusStatusCalculator.h"

namespace common {
namespace gmcl {

BasicStatus StatusCalculator::calcItemStatus(const BasicStatus& base, const ItemStatusParameter& parameter,
                                             float uniformBonus)
{
    // The server's order of steps: each term truncates on its own.
    BasicStatus status = base + parameter.coreStatus;
    status = PassiveSkillStatusCalculator::calcItemStatus(status, base, parameter.passiveSkillEnhancement);
    status = JobAbilityStatusCalculator::calcItemStatus(status, base, parameter.jobAbilityEnhancement);
    const BasicStatus uniform =
        UniformBonusStatusCalculator::calcItemStatusAdditional(status, base, uniformBonus);
    const BasicStatus sixthSense = SixthSenseAbilityStatusCalculator::calcItemStatusAdditional(
        status, base, parameter.sixthSenseStatus, parameter.sixthSenseRatio);
    const BasicStatus core = PassiveSkillStatusCalculator::calcItemStatusAdditional(
        base, parameter.coreStatus, parameter.corePassiveSkillEnhancement);
    return ((status + uniform) + sixthSense) + core;
}

BasicStatus StatusCalculator::calcCharacterStatus(const BasicStatus& base,
                                                  const CharacterStatusParameter& parameter)
{
    return JobAbilityStatusCalculator::calcCharacterStatus(base, parameter.jobAbilityEnhancement) +
           SixthSenseJobAbilityStatusCalculator::calcCharacterStatus(
               base, parameter.sixthSenseJobAbilityEnhancement);
}

} // namespace gmcl
} // namespace common
