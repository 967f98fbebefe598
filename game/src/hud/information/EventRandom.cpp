/*
 * Keeps one generator in a function-local static, so seed and uniform share its state and it is
 * constructed on first use.
 */
#include "hud/information/EventRandom.h"

#include <limits>
#include <random>

namespace jqv {

namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 s_generator;
    return s_generator;
}

} // namespace

void EventRandom::seed(std::uint64_t value)
{
    generator().seed(value);
}

std::uint64_t EventRandom::uniform(std::uint64_t n)
{
    if (n == 0) {
        return 0;
    }
    // For n = 10 scaling is 1844674407370955161 and limit ten times that; redrawing from limit
    // upwards keeps the quotient at 9 or less and each result equally likely.
    const std::uint64_t scaling = std::numeric_limits<std::uint64_t>::max() / n;
    const std::uint64_t limit = n * scaling;
    std::uint64_t drawn = 0;
    do {
        drawn = generator()();
    } while (drawn >= limit);
    return drawn / scaling;
}

} // namespace jqv
