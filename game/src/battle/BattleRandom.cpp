/*
 * Draws come from one lazily built generator, which starts from the system's random device until a
 * seed call restarts its sequence.
 */
#include "battle/BattleRandom.h"

#include <random>

namespace jqv {

namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr std::uint32_t kLow31Bits = 0x7fffffffu;

std::mt19937& generator()
{
    static std::mt19937 s_generator(std::random_device{}());
    return s_generator;
}

} // namespace

void BattleRandom::seed(std::uint32_t value)
{
    generator().seed(value);
}

double BattleRandom::uniform()
{
    // The mask keeps the largest quotient, 2147483647 / 2147483648, below 1.
    return static_cast<double>(generator()() & kLow31Bits) / kTwoTo31;
}

float BattleRandom::uniform(float low, float high)
{
    return static_cast<float>(low + (high - low) * uniform());
}

} // namespace jqv
