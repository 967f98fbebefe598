#pragma once

#include "network/GmClContract.h"

#include "corelib/net/NetworkEventListener.h"

namespace jqv {

class NetworkManager;

// Keeps the network manager's sessions in step with one game-server connection. The connection
// reports on the network thread; each report is queued for the main thread with a reference to the
// connection, and the handle operations run there when the manager drains the queue.
class NetworkListener : public tavol::NetworkEventListener {
public:
    explicit NetworkListener(NetworkManager& manager);

    void initialize(GmClContract* pContract);
    GmClContract* getContract() const { return m_pContract; }

    using tavol::NetworkEventListener::closed;
    void opened(tavol::Connection* pConnection) override;
    void closed(tavol::Connection* pConnection) override;
    void terminated(tavol::Connection* pConnection) override;
    void exceptionConnecting(tavol::Connection* pConnection) override;
    void exceptionSending(tavol::Connection* pConnection) override;
    void exceptionReceiving(tavol::Connection* pConnection) override;
    void exceptionSocket(tavol::Connection* pConnection) override;

    // Main thread. Enters the connection in the table and opens the session; the subclasses then send
    // the connection's first request.
    virtual void handleOpened(tavol::Connection& connection);
    void handleClosed();
    void handleTerminated();
    // A failure only drops the table entry; the slots follow the session's state.
    void handleException();

protected:
    NetworkManager& m_manager;
    GmClContract* m_pContract = nullptr;

private:
    void clearSlot();
};

} // namespace jqv
