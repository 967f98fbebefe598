/*
 * Keeps the debug switches in one static word, read and changed through a shared single-bit mask.
 */
#include "base/debug/DebugFlagState.h"

namespace jqv::debug {

std::uint32_t DebugFlagState::s_flags = 0;

bool DebugFlagState::isEnabled(DebugFlag flag)
{
    return (s_flags & bitOf(flag)) != 0;
}

void DebugFlagState::setEnabled(DebugFlag flag, bool enabled)
{
    if (enabled) {
        s_flags |= bitOf(flag);
    } else {
        s_flags &= ~bitOf(flag);
    }
}

std::uint32_t DebugFlagState::bitOf(DebugFlag flag)
{
    // DrawEncounterRect gives 1 << 6 = 64; the remainder keeps the shift below the word's width.
    return std::uint32_t{1} << (flagToIndex(flag) % 32);
}

} // namespace jqv::debug
