#pragma once

#include "quest/QuestStateBase.h"

#include <algorithm>
#include <cstdint>

namespace jqv::quest {

// Period tests against the server second. Session and preparation compare as unsigned 64 bits (a
// negative time lies after every moment); rest times subtract as signed 64 bits.
inline std::int64_t periodRestTime(std::int64_t end)
{
    return std::max<std::int64_t>(0, end - QuestStateBase::now());
}

inline bool isInPreparation(std::int64_t start)
{
    return start != 0 &&
           static_cast<std::uint64_t>(QuestStateBase::now()) < static_cast<std::uint64_t>(start);
}

inline bool isInSession(std::int64_t start, std::int64_t end)
{
    const auto now = static_cast<std::uint64_t>(QuestStateBase::now());
    return static_cast<std::uint64_t>(start) <= now && now <= static_cast<std::uint64_t>(end);
}

} // namespace jqv::quest
