#pragma once

#include "network/NetworkListener.h"

namespace jqv {

// Zones in on the game server a warp leads to.
class NetworkListenerForZonein : public NetworkListener {
public:
    NetworkListenerForZonein(NetworkManager& manager, int warpIdHigh, int warpIdLow);

    void handleOpened(tavol::Connection& connection) override;

private:
    int m_warpIdHigh;
    int m_warpIdLow;
};

} // namespace jqv
