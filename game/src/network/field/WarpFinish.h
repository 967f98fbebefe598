#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The end of a warp.
class WarpFinish : public NetworkObject {
public:
    // Autoreleased.
    static WarpFinish* create() { return engine::finishCreate(new WarpFinish(), true); }

private:
    WarpFinish() = default;
    ~WarpFinish() override = default;
};

} // namespace jqv
