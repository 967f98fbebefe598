#pragma once

#include "system/warp/uidWarpUID.h"

#include <cstdint>
#include <string>

namespace jqv::warp {

// What a warp request says about the warp, shared by the mediator, the warp and its warp-in state.
struct WarpData {
    uidWarpUID warpUID;
    // A `GmClProto::e_WarpReason` value; the server may send values the client does not know.
    std::int32_t reason = 0;
    std::int32_t destinationAreaID = 0;
    std::uint64_t destinationAreaUID = 0;
    // Set when the warp moved the session to another game server.
    bool zoning = false;
    std::string zoneServerAddress;
    std::int32_t zoneServerPort = 0;
    // Monotonic milliseconds at the request, so a change of the wall clock leaves the warp's
    // measured time alone.
    std::uint64_t receiveTime = 0;
    std::string animationID;
};

} // namespace jqv::warp
