#include "item/job/JobAbilityDetailList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <tuple>

namespace jqv {

namespace {

// Where an added detail goes: by level and id, and among equal ones the later first.
struct Placing {
    int level;
    std::uint32_t abilityID;
    std::size_t reversedAt;

    bool operator<(const Placing& other) const
    {
        return std::tie(level, abilityID, reversedAt) <
               std::tie(other.level, other.abilityID, other.reversedAt);
    }
};

bool comesBefore(const JobAbilityDetailOne& entry, const Placing& added)
{
    if (entry.src.level != added.level) {
        return entry.src.level < added.level;
    }
    return entry.src.abilityID.getValue() < added.abilityID;
}

} // namespace

void JobAbilityDetailList::addToListAndlowerBound(std::vector<JobAbilityDetailOne> details)
{
    // Inserted one by one, the later of two equal entries goes first and both go before an equal
    // entry already listed. The places are sorted as small records, so each detail moves once.
    std::vector<Placing> placings;
    placings.reserve(details.size());
    for (std::size_t at = 0; at < details.size(); ++at) {
        const JobAbilitySrcOne& src = details[at].src;
        placings.push_back({src.level, src.abilityID.getValue(), details.size() - at});
    }
    std::sort(placings.begin(), placings.end());
    std::vector<JobAbilityDetailOne> merged;
    merged.reserve(m_abilities.size() + details.size());
    auto listed = m_abilities.begin();
    for (const Placing& placing : placings) {
        for (; listed != m_abilities.end() && comesBefore(*listed, placing); ++listed) {
            merged.push_back(std::move(*listed));
        }
        merged.push_back(std::move(details[details.size() - placing.reversedAt]));
    }
    std::move(listed, m_abilities.end(), std::back_inserter(merged));
    m_abilities.swap(merged);
}

} // namespace jqv
