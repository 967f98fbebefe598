#pragma once

#include "corelib/net/Contract.h"
#include "corelib/overlay/system/ClientOverlaySystemReceiver.h"
#include "corelib/overlay/system/ClientOverlaySystemSender.h"

namespace OverlaySystem {

// The connecting side of the OverlaySystem contract, bound to every connection the overlay opens.
class ClientOverlaySystemContract : public tavol::Contract {
public:
    ClientOverlaySystemContract();
    ~ClientOverlaySystemContract() override;

    void receiveSendDataMessage(tavol::TransactionData& unit) override;

    // Tells the accepting node this node's name, on the contract's own connection.
    void joinNetwork(const tavol::string& name);

private:
    tavol::ClientOverlaySystemReceiver m_receiver;
    ClientOverlaySystemSender m_sender;
};

} // namespace OverlaySystem
