#pragma once

#include "item/ItemStatusCalculator.h"

namespace jqv {

// The part of an item's figure its option cores account for, from the base status or the item's own.
class ItemStatusPrefixDifferenceCalculator : public ItemStatusCalculator {
public:
    explicit ItemStatusPrefixDifferenceCalculator(bool useBaseStatus) : m_useBaseStatus(useBaseStatus) {}

    common::gmcl::BasicStatus
    calculate(const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
              const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
              const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
              item::category::ID category) const override;

private:
    bool m_useBaseStatus;
};

} // namespace jqv
