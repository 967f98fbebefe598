#pragma once

#include <cstdint>

namespace jqv {

// The kind of a tips list; the general list is also the fallback of every other kind.
enum class TipsType : int { General = 0 };

// The moment a tip may be shown at. The server may send any value; the loading screen asks for these.
enum e_WarpTipsDispTiming : std::int32_t {
    E_WARP_TIPS_DISP_TIMING_NONE = 0,
    E_WARP_TIPS_DISP_TIMING_QUEST_START = 1,
    E_WARP_TIPS_DISP_TIMING_QUEST_ACHIEVED = 2,
    E_WARP_TIPS_DISP_TIMING_QUEST_FAILED = 3,
};

inline std::int32_t castTimingTypeToS32(e_WarpTipsDispTiming timing)
{
    return static_cast<std::int32_t>(timing);
}

} // namespace jqv
