/*
 * Both enhancement queries hand their ids unchanged to the static functions of
 * JobAbilityStatusChangeCalculator and return the answer as it comes, so the adapter keeps no
 * state or rule of its own.
 */
#include "startup/adapters/item/ItemJobAbilityStatus.h"

#include "item/job/JobAbilityStatusChangeCalculator.h"

namespace jqv {

common::gmcl::JobAbilityStatusEnhancement
ItemJobAbilityStatus::calcItemStatusEnhancement(std::uint64_t cuid, int jobID, std::uint32_t category)
{
    return JobAbilityStatusChangeCalculator::calcItemStatusEnhancement(cuid, jobID, category);
}

common::gmcl::JobAbilityStatusEnhancement
ItemJobAbilityStatus::calcCharacterStatusEnhancement(std::uint64_t cuid, int jobID)
{
    return JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(cuid, jobID);
}

} // namespace jqv
