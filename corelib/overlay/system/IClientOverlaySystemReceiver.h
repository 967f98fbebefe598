#pragma once

namespace OverlaySystem {

// What the connecting side hears of the OverlaySystem contract.
class IClientOverlaySystemReceiver {
public:
    virtual void changeState(int state) = 0;
    virtual ~IClientOverlaySystemReceiver() = default;
};

} // namespace OverlaySystem
