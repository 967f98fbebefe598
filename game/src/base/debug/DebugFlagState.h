#pragma once

#include "base/debug/DebugFlag.h"

#include <cstdint>

namespace jqv::debug {

// One bit per flag (bit n mod 32); all off at start.
class DebugFlagState {
public:
    DebugFlagState() = delete;

    static bool isEnabled(DebugFlag flag);
    static void setEnabled(DebugFlag flag, bool enabled);

private:
    static std::uint32_t bitOf(DebugFlag flag);

    static std::uint32_t s_flags;
};

} // namespace jqv::debug
