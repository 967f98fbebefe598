/*
 * Pairs a hand with its count of distributable skills. The flag is derived from the count once,
 * and without setters the two can't drift apart.
 */
#pragma once

#include "sixth_sense/SixthSenseTypes.h"

namespace jqv::sixth_sense {

// How many distributable skills a hand grants.
class HandBonus {
public:
    // A count of 0 gives a false flag, a count of 2 a true one.
    HandBonus(Hand hand, std::uint32_t distributableCount)
        : m_hand(hand), m_distributableCount(distributableCount), m_hasDistributable(distributableCount != 0)
    {
    }
    virtual ~HandBonus() = default;
    HandBonus(const HandBonus&) = default;
    HandBonus& operator=(const HandBonus&) = default;
    HandBonus(HandBonus&&) = default;
    HandBonus& operator=(HandBonus&&) = default;

    Hand getHand() const { return m_hand; }
    std::uint32_t getDistributableCount() const { return m_distributableCount; }
    bool hasDistributable() const { return m_hasDistributable; }

private:
    Hand m_hand;
    std::uint32_t m_distributableCount;
    bool m_hasDistributable;
};

} // namespace jqv::sixth_sense
