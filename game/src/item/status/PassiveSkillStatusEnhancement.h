#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

#include "protocol/common/t_PassiveStatusEnhancement.h"

#include <cstdint>

namespace common {
namespace gmcl {

// An item's passive-skill enhancement; a transform field of INT32_MIN has no fixed value.
struct PassiveSkillStatusEnhancement {
    static constexpr std::int32_t kNoTransform = INT32_MIN;

    PassiveSkillStatusEnhancement();
    explicit PassiveSkillStatusEnhancement(const GmClProto::t_PassiveStatusEnhancement& enhancement);

    BasicStatus additionalStatus;
    BasicStatusRatio statusRatio;
    BasicStatus transformStatus;
};

} // namespace gmcl
} // namespace common
