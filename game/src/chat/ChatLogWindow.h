#pragma once

#include <cstdint>

namespace jqv::chat {

// How far back the area and world logs look: a negative setting counts as 0, and the start is never
// before the epoch.
inline std::uint64_t startWindowSeconds(std::int64_t requestStartTimeMs)
{
    return requestStartTimeMs > 0 ? static_cast<std::uint64_t>(requestStartTimeMs / 1000) : 0;
}

inline std::uint64_t windowStart(std::int64_t now, std::uint64_t window)
{
    const std::int64_t start = now - static_cast<std::int64_t>(window);
    return start > 0 ? static_cast<std::uint64_t>(start) : 0;
}

} // namespace jqv::chat
