#pragma once

#include "system/warp/WarpData.h"
#include "system/warp/WarpDestinationData.h"

namespace jqv::warp {

// Told about warps. For the bound scene true means the notice was taken and false asks the warp to
// offer it again next frame; for the registered observers the result is ignored.
class IWarpObserver {
public:
    virtual ~IWarpObserver() = default;

    virtual bool onWarpBegan(const WarpData&) { return true; }
    virtual bool onWarpInfoReceived(const WarpDestinationData&) { return true; }
    virtual bool onWarpEnded(const WarpDestinationData&) { return true; }
    virtual bool onWarpBeganAtDuringWarp(const WarpData&) { return true; }
};

} // namespace jqv::warp
