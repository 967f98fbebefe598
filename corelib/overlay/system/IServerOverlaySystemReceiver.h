#pragma once

#include "corelib/memory/Containers.h"

namespace OverlaySystem {

// What the accepting side hears of the OverlaySystem contract.
class IServerOverlaySystemReceiver {
public:
    virtual void joinNetwork(tavol::string name) = 0;
    virtual void changeState(int state) = 0;
    virtual ~IServerOverlaySystemReceiver() = default;
};

} // namespace OverlaySystem
