#pragma once

// The 64-bit value a pair stands for: (upper half << 32) | lower half, each
// half taken as unsigned.

#include "protocol/runtime/TypeSupport.h"

#include <cstdint>
#include <tuple>

namespace GmClProto {

template <class Pair> std::uint64_t toUInt64(const Pair& pair)
{
    static_assert(runtime::isPair<Pair>, "only pairs stand for a 64-bit value");
    const auto [upper, lower] = Pair::fields();
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pair.*upper.member)) << 32) |
           static_cast<std::uint32_t>(pair.*lower.member);
}

template <class Pair> Pair pairFromUInt64(std::uint64_t value)
{
    static_assert(runtime::isPair<Pair>, "only pairs stand for a 64-bit value");
    using Half = runtime::FieldType<decltype(Pair::fields()), 0>;
    return Pair(static_cast<Half>(static_cast<std::uint32_t>(value >> 32)),
                static_cast<Half>(static_cast<std::uint32_t>(value)));
}

} // namespace GmClProto
