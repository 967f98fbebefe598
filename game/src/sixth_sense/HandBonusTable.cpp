/*
 * Keeps the entries sorted by hand, so that add() and the lookup both find a hand by binary
 * search. The first bonus of a hand wins and later ones are ignored.
 */
#include "sixth_sense/HandBonusTable.h"

#include "base/logging/Log.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

bool handLess(const std::pair<Hand, HandBonus>& entry, Hand hand)
{
    return entry.first < hand;
}

} // namespace

std::optional<HandBonus> HandBonusTable::add(HandBonus&& bonus)
{
    const Hand hand = bonus.getHand();
    // Gives the match or else the insertion point: with hands 1, 3 and 5, hand 4 lands on 5 and
    // goes in before it.
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), hand, handLess);
    if (at != m_entries.end() && at->first == hand) {
        return at->second;
    }
    // Tested after the duplicate check, so a full table still returns the entries it holds.
    if (m_entries.size() >= kMaxHandBonusEntries) {
        log::push(log::SixthSense, log::Error, "Hand bonus table is full. Number:%u", hand);
        return std::nullopt;
    }
    return m_entries.emplace(at, hand, std::move(bonus))->second;
}

std::uint32_t HandBonusTable::calculateAvailabalSkillCount(const Hand& hand) const
{
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), hand, handLess);
    if (at == m_entries.end() || at->first != hand) {
        log::push(log::SixthSense, log::Error, "Not found hand bonus. Number:%u", hand);
        return 0;
    }
    return at->second.getDistributableCount();
}

} // namespace jqv::sixth_sense
