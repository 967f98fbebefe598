/*
 * Builds request numbers from the clock and a shared counter.
 */
#include "item/ItemRequestID.h"

#include <ctime>

namespace jqv {

namespace {

// Main thread only, like every request.
std::uint32_t s_counter = 0;

} // namespace

void ItemRequestID::reset()
{
    reset(static_cast<std::uint32_t>(std::time(nullptr)));
}

void ItemRequestID::reset(std::uint32_t seconds)
{
    const std::uint32_t next = (s_counter + 1U) % 65536U;
    // The shift keeps the low 16 bits of seconds: 65537 with counter 4 gives 65536 + 5 = 65541.
    m_value = (seconds << 16U) + next;
    s_counter = next == 65535U ? 0U : next;
}

void ItemRequestID::resetCounter()
{
    s_counter = 0;
}

} // namespace jqv
