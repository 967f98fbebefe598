#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"

#include <cstdint>

namespace tavol {

// A Mersenne twister over 624 words of 64 bits. getInt32 tempers the low half
// of a word as MT19937 does, getInt64 the whole word as MT19937-64 does.
// Seeding and drawing lock the source, so the shared one may serve several threads.
class MTRandom {
public:
    static constexpr unsigned int STATE_SIZE = 624;
    static constexpr unsigned int SHIFT_SIZE = 397;

    // Seeds from TimeUtil::getElapsedTime().
    MTRandom();

    void initialize(unsigned long long seed);
    void initialize(const tavol::vector<unsigned long long>& seeds);

    // The next raw state word; the state is refilled whenever the index wraps to 0.
    unsigned long long next();
    unsigned int getInt32();
    unsigned long long getInt64();

    static unsigned int temper32(unsigned int y);
    static unsigned long long temper64(unsigned long long x);

private:
    void refill();

    // Guards m_state, m_index and m_seeded.
    foundation::Mutex m_mutex;
    std::uint64_t m_state[STATE_SIZE];
    unsigned int m_index = 0;
    bool m_seeded = false;
};

// The one shared source, seeded during static initialisation.
MTRandom& getMTRandom();

} // namespace tavol
