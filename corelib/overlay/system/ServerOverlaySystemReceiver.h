#pragma once

#include "corelib/overlay/system/IServerOverlaySystemReceiver.h"

namespace OverlaySystem {
class ServerOverlaySystemContract;
}

namespace tavol {

// The accepting side's receiver: a joining node's name binds this connection to its link.
class ServerOverlaySystemReceiver : public OverlaySystem::IServerOverlaySystemReceiver {
public:
    explicit ServerOverlaySystemReceiver(OverlaySystem::ServerOverlaySystemContract* contract)
        : m_pContract(contract)
    {
    }

    void joinNetwork(tavol::string name) override;
    void changeState(int state) override;

private:
    OverlaySystem::ServerOverlaySystemContract* m_pContract;
};

} // namespace tavol
