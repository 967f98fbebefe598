#pragma once

#include "corelib/net/Contract.h"
#include "corelib/net/system/ServerSystemReceiver.h"
#include "corelib/net/system/ServerSystemSender.h"

namespace System {

// The server side of the System contract, bound to accepted connections.
class ServerSystemContract : public tavol::Contract {
public:
    ServerSystemContract();
    ~ServerSystemContract() override;

    void receiveSendDataMessage(tavol::TransactionData& unit) override;

    // All send to the contract's own connection.
    void ping_Response(unsigned int clientTime, unsigned int serverTime);
    void completePreparation();
    void terminate();

private:
    SystemSender::Destinations ownConnection() const;

    tavol::ServerSystemReceiver m_receiver;
    ServerSystemSender m_sender;
};

} // namespace System
