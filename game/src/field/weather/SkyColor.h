#pragma once

#include <cstdint>

namespace jqv {

// The tint of an area: per component 0 to 255 darkens, 255 is neutral and 256 to 510 brightens;
// all three 0 is neutral too.
struct SkyColor {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
};

} // namespace jqv
