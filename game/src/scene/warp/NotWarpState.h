#pragma once

#include "scene/warp/WarpState.h"

namespace jqv::warp {

// The place a warp starts from: ended at once, so the warp-in state follows on the first frame.
class NotWarpState : public WarpState {
public:
    explicit NotWarpState(std::uint32_t sceneID) : WarpState(sceneID) { setEnded(); }

    Type getType() const override { return kNotWarp; }
};

} // namespace jqv::warp
