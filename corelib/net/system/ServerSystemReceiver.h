#pragma once

#include "corelib/net/system/IServerSystemReceiver.h"

namespace System {
class ServerSystemContract;
}

namespace tavol {

// The server's System receiver: it answers every ping and measures the round trip from it.
class ServerSystemReceiver : public System::IServerSystemReceiver {
public:
    explicit ServerSystemReceiver(System::ServerSystemContract* contract) : m_pContract(contract) {}

    void ping(unsigned int time) override;
    void terminate() override;

private:
    System::ServerSystemContract* m_pContract;
};

} // namespace tavol
