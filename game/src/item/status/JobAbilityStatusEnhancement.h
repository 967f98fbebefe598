#pragma once

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

#include "protocol/item_fusion_garage/t_JobAbilityStatusEnhancement.h"

namespace common {
namespace gmcl {

// A job-ability enhancement of an item or a character.
struct JobAbilityStatusEnhancement {
    JobAbilityStatusEnhancement() = default;
    explicit JobAbilityStatusEnhancement(const GmClProto::t_JobAbilityStatusEnhancement& enhancement)
        : additionalStatus(enhancement.additionalStatus), statusRatio(enhancement.statusRatio)
    {
    }

    BasicStatus additionalStatus;
    BasicStatusRatio statusRatio;
};

} // namespace gmcl
} // namespace common
