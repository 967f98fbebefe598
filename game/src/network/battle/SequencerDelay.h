#pragma once

#include <cstdint>

namespace jqv {

// How long ago on the server's clock a bout sequence started: 0 when its start lies at or after
// the server time read once, never an unsigned wrap.
constexpr std::uint64_t sequencerDelay(std::uint64_t realTime, std::uint64_t serverTime)
{
    return realTime >= serverTime ? 0 : serverTime - realTime;
}

} // namespace jqv
