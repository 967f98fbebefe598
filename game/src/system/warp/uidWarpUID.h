#pragma once

#include <cstdint>
#include <string>

namespace jqv::warp {

// The server's identifier of one warp: a 64-bit value kept as its two 32-bit words.
struct uidWarpUID {
    std::int32_t low = 0;
    std::int32_t high = 0;

    bool operator==(const uidWarpUID& other) const { return low == other.low && high == other.high; }
    bool operator!=(const uidWarpUID& other) const { return !(*this == other); }

    // "WarpUID{ high: <high>, low: <low> }", both words signed.
    std::string toString() const;
};

} // namespace jqv::warp
