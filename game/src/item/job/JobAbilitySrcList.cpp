#include "item/job/JobAbilitySrcList.h"

#include <algorithm>
#include <iterator>

namespace jqv {

namespace {

bool comesBefore(const std::shared_ptr<JobAbilitySrcOne>& pEntry,
                 const std::shared_ptr<JobAbilitySrcOne>& pOther)
{
    if (pEntry->level != pOther->level) {
        return pEntry->level < pOther->level;
    }
    return pEntry->abilityID < pOther->abilityID;
}

} // namespace

void JobAbilitySrcList::insert(const std::shared_ptr<JobAbilitySrcOne>& pAbility)
{
    const auto comesAfter = [](const std::shared_ptr<JobAbilitySrcOne>& pNew,
                               const std::shared_ptr<JobAbilitySrcOne>& pEntry) {
        return comesBefore(pNew, pEntry);
    };
    m_abilities.insert(std::upper_bound(m_abilities.begin(), m_abilities.end(), pAbility, comesAfter),
                       pAbility);
}

void JobAbilitySrcList::insertAll(std::vector<std::shared_ptr<JobAbilitySrcOne>> abilities)
{
    // Inserted one by one, equal entries keep their arrival order after the ones already listed:
    // a stable sort of the new ones, merged behind the listed ones on ties.
    std::stable_sort(abilities.begin(), abilities.end(), comesBefore);
    std::vector<std::shared_ptr<JobAbilitySrcOne>> merged;
    merged.reserve(m_abilities.size() + abilities.size());
    std::merge(std::make_move_iterator(m_abilities.begin()), std::make_move_iterator(m_abilities.end()),
               std::make_move_iterator(abilities.begin()), std::make_move_iterator(abilities.end()),
               std::back_inserter(merged), comesBefore);
    m_abilities.swap(merged);
}

} // namespace jqv
