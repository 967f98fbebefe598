#include "item/job/JobAbilityDetailList.h"

#include <algorithm>
#include <iterator>

namespace jqv {

void JobAbilityDetailList::addToListAndlowerBound(std::vector<JobAbilityDetailOne> details)
{
    const auto comesBefore = [](const JobAbilityDetailOne& entry, const JobAbilityDetailOne& added) {
        if (entry.src.level != added.src.level) {
            return entry.src.level < added.src.level;
        }
        return entry.src.abilityID < added.src.abilityID;
    };
    // Inserted one by one, the later of two equal entries goes first and both go before an equal
    // entry already listed: the same order as a stable sort of the reversed batch, merged ahead of
    // the listed entries.
    std::reverse(details.begin(), details.end());
    std::stable_sort(details.begin(), details.end(), comesBefore);
    std::vector<JobAbilityDetailOne> merged;
    merged.reserve(m_abilities.size() + details.size());
    std::merge(std::make_move_iterator(details.begin()), std::make_move_iterator(details.end()),
               std::make_move_iterator(m_abilities.begin()), std::make_move_iterator(m_abilities.end()),
               std::back_inserter(merged), comesBefore);
    m_abilities.swap(merged);
}

} // namespace jqv
