#pragma once

#include "corelib/overlay/system/IClientOverlaySystemReceiver.h"

namespace OverlaySystem {
class ClientOverlaySystemContract;
}

namespace tavol {

// The connecting side's receiver; nothing sends it anything it acts on.
class ClientOverlaySystemReceiver : public OverlaySystem::IClientOverlaySystemReceiver {
public:
    explicit ClientOverlaySystemReceiver(OverlaySystem::ClientOverlaySystemContract* contract)
        : m_pContract(contract)
    {
    }

    void changeState(int state) override;

private:
    OverlaySystem::ClientOverlaySystemContract* m_pContract;
};

} // namespace tavol
