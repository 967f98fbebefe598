/*
 * Runs the twister over m_state: seeding fills the words, next() hands them out in order, and
 * refill() renews the whole block whenever m_index stands at 0. Tempering happens on the drawn
 * copy, so the state keeps its raw words. getInt32 and getInt64 each use up one word of the same
 * sequence, which means that mixing them changes what later calls return.
 */
#include "corelib/random/MTRandom.h"

#include "corelib/foundation/TimeUtil.h"

#include <algorithm>
#include <mutex>

namespace tavol {

namespace {

const std::uint64_t kSeedMultiplier = 6364136223846793005ull;
const std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;
const std::uint64_t kUpperMask = 0xFFFFFFFF80000000ull;
const std::uint64_t kLowerMask = 0x7FFFFFFFull;
const unsigned long long kArraySeed = 19650218ull;
const std::uint64_t kArrayMultiplier1 = 1664525ull;
const std::uint64_t kArrayMultiplier2 = 1566083941ull;

// Built during static initialisation, before any caller draws from it.
[[maybe_unused]] MTRandom& sharedSource = getMTRandom();

} // namespace

MTRandom& getMTRandom()
{
    // Built on the first call, so static initialisers elsewhere can draw from it whatever order
    // they run in.
    static MTRandom source;
    return source;
}

MTRandom::MTRandom()
{
    initialize(static_cast<unsigned long long>(foundation::TimeUtil::getElapsedTime()));
}

void MTRandom::initialize(unsigned long long seed)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_state[0] = seed;
    for (unsigned int i = 1; i < STATE_SIZE; ++i) {
        const std::uint64_t previous = m_state[i - 1];
        // The product wraps modulo 2^64 by design. Adding i keeps a seed of 0 from leaving every
        // word zero: word 1 becomes 1.
        m_state[i] = kSeedMultiplier * (previous ^ (previous >> 62)) + i;
    }
    // Index 0 makes the next draw refill first, so the seed words themselves are never handed out.
    m_index = 0;
    m_seeded = true;
}

void MTRandom::initialize(const tavol::vector<unsigned long long>& seeds)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    initialize(kArraySeed);
    if (seeds.empty()) {
        return;
    }
    unsigned int i = 1;
    unsigned int j = 0;
    // Running for the larger of the two sizes lets each seed take part even when there are more
    // than 624. A shorter list is reused: with two seeds, j goes 0, 1, 0, 1.
    for (unsigned int k = std::max<unsigned int>(STATE_SIZE, seeds.size()); k > 0; --k) {
        const std::uint64_t previous = m_state[i - 1];
        m_state[i] = (m_state[i] ^ ((previous ^ (previous >> 62)) * kArrayMultiplier1)) + seeds[j] + j;
        ++i;
        ++j;
        // Word 0 serves as the predecessor of word 1, so it takes the last word's value before the
        // next round.
        if (i >= STATE_SIZE) {
            m_state[0] = m_state[STATE_SIZE - 1];
            i = 1;
        }
        if (j >= seeds.size()) {
            j = 0;
        }
    }
    for (unsigned int k = STATE_SIZE - 1; k > 0; --k) {
        const std::uint64_t previous = m_state[i - 1];
        m_state[i] = (m_state[i] ^ ((previous ^ (previous >> 62)) * kArrayMultiplier2)) - i;
        ++i;
        if (i >= STATE_SIZE) {
            m_state[0] = m_state[STATE_SIZE - 1];
            i = 1;
        }
    }
    // A non-zero first word keeps the state from being all zero.
    m_state[0] = 1ull << 63;
}

void MTRandom::refill()
{
    // The renewal is in place and must go upwards, since later steps read words already renewed:
    // from i = 227 on, i + 397 wraps, and word 227 uses the new word 0.
    for (unsigned int i = 0; i < STATE_SIZE; ++i) {
        const std::uint64_t y = (m_state[i] & kUpperMask) | (m_state[(i + 1) % STATE_SIZE] & kLowerMask);
        m_state[i] = m_state[(i + SHIFT_SIZE) % STATE_SIZE] ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0);
    }
}

unsigned long long MTRandom::next()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    if (m_index == 0) {
        if (!m_seeded) {
            initialize(static_cast<unsigned long long>(foundation::TimeUtil::getElapsedTime()));
        }
        refill();
        m_index = 1;
        return m_state[0];
    }
    const std::uint64_t word = m_state[m_index];
    m_index = (m_index + 1) % STATE_SIZE;
    return word;
}

unsigned int MTRandom::temper32(unsigned int y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

unsigned long long MTRandom::temper64(unsigned long long x)
{
    x ^= (x >> 29) & 0x5555555555555555ull;
    x ^= (x << 17) & 0x71D67FFFEDA60000ull;
    x ^= (x << 37) & 0xFFF7EEE000000000ull;
    x ^= x >> 43;
    return x;
}

unsigned int MTRandom::getInt32()
{
    return temper32(static_cast<unsigned int>(next() & 0xFFFFFFFFu));
}

unsigned long long MTRandom::getInt64()
{
    return temper64(next());
}

} // namespace tavol
