/*
 * Applies passive skills to an item status in two ways. The item's own skill rewrites the running
 * status, by a fixed value or by scaling, while the core skill yields a share of the base to be
 * added later.
 */
#include "item/status/PassiveSkillStatusCalculator.h"

namespace common {
namespace gmcl {

namespace {

// Passive skills reach up to the dark attack; the six resistances follow it.
constexpr std::size_t kPassiveFieldCount = 15;

} // namespace

BasicStatus PassiveSkillStatusCalculator::calcItemStatus(const BasicStatus& current,
                                                         const BasicStatus& /*base*/,
                                                         const PassiveSkillStatusEnhancement& enhancement)
{
    // Starting from a copy of `current` lets the fields from index 15 on pass through unchanged.
    auto values = current.fields();
    const auto additional = enhancement.additionalStatus.fields();
    const auto ratio = enhancement.statusRatio.fields();
    const auto transform = enhancement.transformStatus.fields();
    for (std::size_t i = 0; i < kPassiveFieldCount; ++i) {
        // The marker is INT32_MIN rather than 0, so a transform of 0 is a real value that sets the
        // field to 0.
        if (transform[i] != PassiveSkillStatusEnhancement::kNoTransform) {
            values[i] = transform[i];
            continue;
        }
        // The sum is made in float and converted once: 200 x 1.5 + 10 gives 310.
        const float product = static_cast<float>(values[i]) * ratio[i];
        values[i] = toStatusValue(static_cast<float>(additional[i]) + product);
    }
    BasicStatus result;
    result.setFields(values);
    return result;
}

BasicStatus
PassiveSkillStatusCalculator::calcItemStatusAdditional(const BasicStatus& base,
                                                       const BasicStatus& /*coreStatus*/,
                                                       const CorePassiveSkillStatusEnhancement& enhancement)
{
    return base * (enhancement.statusRatio - 1.0F) + enhancement.additionalStatus;
}

} // namespace gmcl
} // namespace common
