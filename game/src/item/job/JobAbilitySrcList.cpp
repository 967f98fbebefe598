#include "item/job/JobAbilitySrcList.h"

#include <algorithm>

namespace jqv {

void JobAbilitySrcList::insert(const std::shared_ptr<JobAbilitySrcOne>& pAbility)
{
    const auto comesAfter = [](const std::shared_ptr<JobAbilitySrcOne>& pNew,
                               const std::shared_ptr<JobAbilitySrcOne>& pEntry) {
        if (pEntry->level != pNew->level) {
            return pEntry->level > pNew->level;
        }
        return pEntry->abilityID > pNew->abilityID;
    };
    m_abilities.insert(std::upper_bound(m_abilities.begin(), m_abilities.end(), pAbility, comesAfter),
                       pAbility);
}

} // namespace jqv
