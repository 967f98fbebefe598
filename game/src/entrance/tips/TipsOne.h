#pragma once

#include "entrance/tips/TipsType.h"

#include <string>

namespace jqv {

// One tip as the server sent it, with its line breaks in place.
struct TipsOne {
    std::string text;
    e_WarpTipsDispTiming timing = E_WARP_TIPS_DISP_TIMING_NONE;
};

} // namespace jqv
