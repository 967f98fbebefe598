#pragma once

#include "system/warp/uidWarpUID.h"

#include <cstdint>
#include <string>

namespace jqv::warp {

// The area a warp arrives in, from the area-enter message; the zoning fields are the matching
// warp's, or false, empty and 0 when none matched.
struct WarpDestinationData {
    struct Rgb {
        std::int32_t r = 0;
        std::int32_t g = 0;
        std::int32_t b = 0;
    };

    uidWarpUID warpUID;
    std::int32_t fieldID = 0;
    std::int32_t areaID = 0;
    std::int32_t chNumber = 0;
    std::string mapFileID;
    std::string bgmID;
    Rgb skyColor;
    bool zoning = false;
    std::string zoneServerAddress;
    std::int32_t zoneServerPort = 0;
    std::string fieldName;
};

} // namespace jqv::warp
