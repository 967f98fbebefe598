#pragma once

#include "item/ItemStatusCalculator.h"
#include "item/status/JobAbilityStatusEnhancement.h"

#include <cstdint>

namespace jqv {

// The item formula with the job abilities of one job for the item's category.
class ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator : public ItemStatusCalculator {
public:
    explicit ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator(std::int32_t jobID) : m_jobID(jobID) {}

    common::gmcl::BasicStatus
    calculate(const common::gmcl::BasicStatus& baseStatus, const common::gmcl::BasicStatus& status,
              const CoreInfo& coreInfo, const common::gmcl::BasicStatusRatio& auxiliaryRatio,
              const common::gmcl::PassiveSkillStatusEnhancement& passiveSkillEnhancement,
              item::category::ID category) const override;

    std::int32_t getJobID() const { return m_jobID; }
    void setJobID(std::int32_t jobID) { m_jobID = jobID; }

protected:
    // The job's enhancement for the own character and the category.
    common::gmcl::JobAbilityStatusEnhancement enhancement(item::category::ID category) const;

private:
    std::int32_t m_jobID;
};

} // namespace jqv
