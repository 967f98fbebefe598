#pragma once

#include "corelib/net/Contract.h"
#include "corelib/overlay/system/ServerOverlaySystemReceiver.h"
#include "corelib/overlay/system/ServerOverlaySystemSender.h"

namespace OverlaySystem {

// The accepting side of the OverlaySystem contract, bound to every connection an overlay listener accepts.
class ServerOverlaySystemContract : public tavol::Contract {
public:
    ServerOverlaySystemContract();
    ~ServerOverlaySystemContract() override;

    void receiveSendDataMessage(tavol::TransactionData& unit) override;

    ServerOverlaySystemSender& getSender() { return m_sender; }

private:
    tavol::ServerOverlaySystemReceiver m_receiver;
    ServerOverlaySystemSender m_sender;
};

} // namespace OverlaySystem
