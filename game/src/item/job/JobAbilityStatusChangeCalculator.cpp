#include "item/job/JobAbilityStatusChangeCalculator.h"

#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/status/JobAbilityStatusCalculator.h"

namespace jqv {

using common::gmcl::JobAbilityStatusCalculator;
using common::gmcl::JobAbilityStatusEnhancement;

namespace {

JobAbilityStatusEnhancement withItem(const JobAbilityStatusEnhancement& sum,
                                     const JobAbilityStatusChange* pChange, item::category::ID category)
{
    if (!pChange) {
        return sum;
    }
    const auto* pElement = pChange->getItemEnhancement().find(category);
    return pElement ? JobAbilityStatusCalculator::calcEnhancement(sum, pElement->enhancement) : sum;
}

JobAbilityStatusEnhancement itemEnhancement(const std::uint64_t& character, int job,
                                            item::category::ID category, bool withCharacterEntry)
{
    const JobAbilityStatusChangeTable& table = JobAbilityStatusChangeTable::getInstance();
    if (table.getOwner() != character) {
        return {};
    }
    JobAbilityStatusEnhancement sum = withItem({}, table.getJobAbilityStatusChange(job).get(), category);
    if (withCharacterEntry) {
        sum = withItem(sum, table.getCharacterAbilityStatusChange().get(), category);
    }
    return sum;
}

} // namespace

JobAbilityStatusEnhancement
JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(const std::uint64_t& character, int job)
{
    const JobAbilityStatusChangeTable& table = JobAbilityStatusChangeTable::getInstance();
    if (table.getOwner() != character) {
        return {};
    }
    JobAbilityStatusEnhancement sum;
    if (const auto pJob = table.getJobAbilityStatusChange(job)) {
        sum = JobAbilityStatusCalculator::calcEnhancement(
            sum, pJob->getCharacterParameter().jobAbilityEnhancement);
    }
    if (const auto& pCharacter = table.getCharacterAbilityStatusChange()) {
        sum = JobAbilityStatusCalculator::calcEnhancement(
            sum, pCharacter->getCharacterParameter().jobAbilityEnhancement);
    }
    return sum;
}

JobAbilityStatusEnhancement
JobAbilityStatusChangeCalculator::calcItemStatusEnhancement(const std::uint64_t& character, int job,
                                                            item::category::ID category)
{
    return itemEnhancement(character, job, category, true);
}

JobAbilityStatusEnhancement
JobAbilityStatusChangeCalculator::calcItemStatusByJobAbilityEnhancement(const std::uint64_t& character,
                                                                        int job, item::category::ID category)
{
    return itemEnhancement(character, job, category, false);
}

} // namespace jqv
