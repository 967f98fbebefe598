#pragma once

#include "corelib/net/Contract.h"
#include "corelib/net/system/ClientSystemReceiver.h"
#include "corelib/net/system/ClientSystemSender.h"

namespace System {

// The client side of the System contract, bound under "System" to every client connection.
class ClientSystemContract : public tavol::Contract {
public:
    ClientSystemContract();
    ~ClientSystemContract() override;

    void receiveSendDataMessage(tavol::TransactionData& unit) override;

    // Both send to the contract's own connection.
    void ping(unsigned int time);
    void terminate();

    tavol::ClientSystemReceiver& getReceiver() { return m_receiver; }

private:
    SystemSender::Destinations ownConnection() const;

    tavol::ClientSystemReceiver m_receiver;
    ClientSystemSender m_sender;
};

} // namespace System
