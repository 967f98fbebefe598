/*
 * Hands the job ability status queries to the calculator. No result is kept here, so each call
 * asks it again; the item query also passes a category, which the character query does without.
 */
#include "startup/JobAbilityStatus.h"

#include "item/job/JobAbilityStatusChangeCalculator.h"

namespace jqv {

common::gmcl::JobAbilityStatusEnhancement
JobAbilityStatus::calcItemStatusEnhancement(std::uint64_t cuid, int jobID, std::uint32_t category)
{
    return JobAbilityStatusChangeCalculator::calcItemStatusEnhancement(cuid, jobID, category);
}

common::gmcl::JobAbilityStatusEnhancement JobAbilityStatus::calcCharacterStatusEnhancement(std::uint64_t cuid,
                                                                                           int jobID)
{
    return JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(cuid, jobID);
}

} // namespace jqv
