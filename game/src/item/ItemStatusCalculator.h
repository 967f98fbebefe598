#pragma once

#include "item/CoreInfo.h"
#include "item/category/ID.h"
#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/PassiveSkillStatusEnhancement.h"

namespace jqv {

// Turns an item's stored values into the status a screen shows; held by shared pointer.
class ItemStatusCalculator {
public:
    virtual ~ItemStatusCalculator() = default;

    virtual common::gmcl::BasicStatus
    calculate(const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
              const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
              const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
              item::category::ID category) const = 0;
};

} // namespace jqv
