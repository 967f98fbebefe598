#include "item/job/JobAbilityDetailList.h"

#include <algorithm>

namespace jqv {

void JobAbilityDetailList::addToListAndlowerBound(const JobAbilityDetailOne& detail)
{
    const auto comesBefore = [](const JobAbilityDetailOne& entry, const JobAbilityDetailOne& added) {
        if (entry.src.level != added.src.level) {
            return entry.src.level < added.src.level;
        }
        return entry.src.abilityID < added.src.abilityID;
    };
    m_abilities.insert(std::lower_bound(m_abilities.begin(), m_abilities.end(), detail, comesBefore), detail);
}

} // namespace jqv
