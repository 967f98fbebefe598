#pragma once

#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"

namespace jqv {

// As its base, but from the master record's base status: grown items of one kind count alike in PvP.
class ItemPvPEquipmentStatusCalculator : public ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator {
public:
    using ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator::
        ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator;

    common::gmcl::BasicStatus
    calculate(const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
              const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
              const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
              item::category::ID category) const override;
};

} // namespace jqv
