/*
 * Combines a base status with its enhancements into the final item or character status. The item
 * formula unpacks its inputs into arrays and runs the whole chain per field, while the character
 * formula delegates to two calculators and sums their results. In the item chain the core status
 * and the passive skill shape a running value first; the later shares are computed from the base
 * and added on top.
 */
#include "item/status/StatusCalculator.h"

#include "item/status/JobAbilityStatusCalculator.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace common {
namespace gmcl {

namespace {

// Passive skills reach up to the dark attack; the six resistances follow it.
constexpr std::size_t kPassiveFieldCount = 15;

// S x R for one field.
std::int32_t times(std::int32_t status, float ratio)
{
    // A float holds integers exactly up to 16777216; a status of 16777217 enters the product as
    // 16777216.
    return toStatusValue(static_cast<float>(status) * ratio);
}

} // namespace

BasicStatus StatusCalculator::calcItemStatus(const BasicStatus& base, const ItemStatusParameter& parameter,
                                             float uniformBonus)
{
    // Every step works on each field alone, so the steps run field by field, in the server's order
    // and with the same single-precision roundings as the step-wise calculators.
    const auto b = base.fields();
    const auto core = parameter.coreStatus.fields();
    const auto passiveAdd = parameter.passiveSkillEnhancement.additionalStatus.fields();
    const auto passiveRatio = parameter.passiveSkillEnhancement.statusRatio.fields();
    const auto transform = parameter.passiveSkillEnhancement.transformStatus.fields();
    const auto jobAdd = parameter.jobAbilityEnhancement.additionalStatus.fields();
    const auto jobRatio = parameter.jobAbilityEnhancement.statusRatio.fields();
    const auto sixthStatus = parameter.sixthSenseStatus.fields();
    const auto sixthRatio = parameter.sixthSenseRatio.fields();
    const auto coreAdd = parameter.corePassiveSkillEnhancement.additionalStatus.fields();
    const auto coreRatio = parameter.corePassiveSkillEnhancement.statusRatio.fields();
    const float uniformFactor = uniformBonus - 1.0F;
    std::array<std::int32_t, BasicStatus::kFieldCount> result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        // With base 100, core 20, passive 1.5 and +10, job 1.5 and +5, uniform bonus 1.25, sixth
        // sense 1.0 and +3, core passive 1.0 and +2, the value runs 120, 190, 245, and the last
        // shares 25, 3 and 2 make it 275.
        std::int32_t status = wrappingAdd(b[i], core[i]);
        if (i < kPassiveFieldCount) {
            // A fixed value replaces base and core status together, but the shares added below
            // still count.
            status = transform[i] != PassiveSkillStatusEnhancement::kNoTransform
                         ? transform[i]
                         : toStatusValue(static_cast<float>(passiveAdd[i]) +
                                         static_cast<float>(status) * passiveRatio[i]);
        }
        status = wrappingAdd(status, wrappingAdd(times(b[i], jobRatio[i] - 1.0F), jobAdd[i]));
        const std::int32_t uniform = times(b[i], uniformFactor);
        // The product is converted to an integer before the base is subtracted. Using ratio - 1
        // instead could round differently.
        const std::int32_t sixthSense =
            wrappingSub(wrappingAdd(sixthStatus[i], times(b[i], sixthRatio[i])), b[i]);
        const std::int32_t corePassive = wrappingAdd(times(b[i], coreRatio[i] - 1.0F), coreAdd[i]);
        result[i] = wrappingAdd(wrappingAdd(wrappingAdd(status, uniform), sixthSense), corePassive);
    }
    BasicStatus status;
    status.setFields(result);
    return status;
}

// The first term contains the base and the second is a surplus without it, so the base counts
// once.
BasicStatus StatusCalculator::calcCharacterStatus(const BasicStatus& base,
                                                  const CharacterStatusParameter& parameter)
{
    return JobAbilityStatusCalculator::calcCharacterStatus(base, parameter.jobAbilityEnhancement) +
           SixthSenseJobAbilityStatusCalculator::calcCharacterStatus(
               base, parameter.sixthSenseJobAbilityEnhancement);
}

} // namespace gmcl
} // namespace common
