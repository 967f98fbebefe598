#pragma once

#include <cstdint>

namespace common::gmcl {

// Facts about character ids that the id itself tells.
class UidCommon {
public:
    // true when the upper 16 bits of the id are all ones: a character of the game itself, not of a
    // player.
    static constexpr bool isSystemCharacter(std::uint64_t cuid) { return (cuid >> 48U) == 0xFFFFU; }
};

} // namespace common::gmcl
