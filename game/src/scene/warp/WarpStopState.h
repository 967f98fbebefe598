#pragma once

#include "scene/warp/WarpState.h"

namespace jqv::warp {

// Cuts a warp short for a newer one: entering it ends the warp without a finish response.
class WarpStopState : public WarpState {
public:
    explicit WarpStopState(std::uint32_t sceneID) : WarpState(sceneID) { setEnded(); }

    bool onEnter() override { return false; }
    Type getType() const override { return kWarpStop; }
};

} // namespace jqv::warp
