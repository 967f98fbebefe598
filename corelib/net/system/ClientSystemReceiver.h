#pragma once

#include "corelib/net/system/IClientSystemReceiver.h"

namespace System {
class ClientSystemContract;
}

namespace tavol {

// The client's System receiver: preparation completes the connection, terminate ends it and a
// ping answer adds a round-trip sample. Runs where the connection's messages are delivered.
class ClientSystemReceiver : public System::IClientSystemReceiver {
public:
    explicit ClientSystemReceiver(System::ClientSystemContract* contract) : m_pContract(contract) {}

    void completePreparation() override;
    void terminate() override;
    void ping_Response(unsigned int clientTime, unsigned int serverTime) override;

private:
    System::ClientSystemContract* m_pContract;
};

} // namespace tavol
