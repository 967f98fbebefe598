#pragma once

#include "corelib/net/Contract.h"
#include "corelib/overlay/system/ServerOverlaySystemReceiver.h"

namespace OverlaySystem {

// The accepting side of the OverlaySystem contract, bound to every connection an overlay listener accepts.
class ServerOverlaySystemContract : public tavol::Contract {
public:
    ServerOverlaySystemContract();
    ~ServerOverlaySystemContract() override;

    void receiveSendDataMessage(tavol::TransactionData& unit) override;

private:
    tavol::ServerOverlaySystemReceiver m_receiver;
};

} // namespace OverlaySystem
