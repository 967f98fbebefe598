#pragma once

#include "item/ItemStatusCalculator.h"

namespace jqv {

// The item formula without job abilities; the default calculator.
class ItemPassiveSkillEnhancementStatusCalculator : public ItemStatusCalculator {
public:
    common::gmcl::BasicStatus
    calculate(const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
              const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
              const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
              item::category::ID category) const override;
};

} // namespace jqv
