#pragma once

#include "sixth_sense/HandBonus.h"

#include <optional>
#include <utility>
#include <vector>

namespace jqv::sixth_sense {

// One bonus per hand, by ascending hand. The table only grows, up to kMaxHandBonusEntries entries.
class HandBonusTable {
public:
    HandBonusTable() = default;
    virtual ~HandBonusTable() = default;
    HandBonusTable(const HandBonusTable&) = delete;
    HandBonusTable& operator=(const HandBonusTable&) = delete;

    // The stored entry of the bonus's hand: the new one, or the one kept when the hand was already
    // present; nullopt, with an Error line, when the table is full.
    std::optional<HandBonus> add(HandBonus&& bonus);
    // The distributable count of exactly that hand; 0, with an Error line, when the hand is absent.
    std::uint32_t calculateAvailabalSkillCount(const Hand& hand) const;
    const std::vector<std::pair<Hand, HandBonus>>& getEntries() const { return m_entries; }

private:
    std::vector<std::pair<Hand, HandBonus>> m_entries;
};

} // namespace jqv::sixth_sense
