/*
 * Turns connection reports into queued events and, once they are drained, updates the manager's
 * table and the session. The seven callbacks only post, passing this listener along, and the four
 * exception ones all become the same Failed event. `initialize` must have set the contract before
 * a handle method runs, because they use it without checking.
 */
#include "network/NetworkListener.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

namespace jqv {

NetworkListener::NetworkListener(NetworkManager& manager) : m_manager(manager)
{
}

void NetworkListener::initialize(GmClContract* pContract)
{
    m_pContract = pContract;
}

void NetworkListener::opened(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Opened, this, pConnection);
}

void NetworkListener::closed(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Closed, this, pConnection);
}

void NetworkListener::terminated(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Terminated, this, pConnection);
}

void NetworkListener::exceptionConnecting(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, pConnection);
}

void NetworkListener::exceptionSending(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, pConnection);
}

void NetworkListener::exceptionReceiving(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, pConnection);
}

void NetworkListener::exceptionSocket(tavol::Connection* pConnection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, pConnection);
}

void NetworkListener::handleOpened(tavol::Connection& connection)
{
    // The table takes its reference before the receiver hears of the opening, so the entry exists
    // when `onOpened` runs.
    m_manager.addReference(m_pContract, &connection);
    m_pContract->getReceiver().onOpened();
}

void NetworkListener::handleClosed()
{
    // The receiver is reached through the contract, so it is told before `clearSlot` gives up a
    // reference that may be the last.
    m_pContract->getReceiver().onClosed();
    clearSlot();
}

void NetworkListener::handleTerminated()
{
    m_pContract->getReceiver().onTerminated();
    clearSlot();
}

void NetworkListener::handleException()
{
    m_manager.subReference(m_pContract);
}

// The table's reference goes with the slot, so a finished connection and its contract are freed.
void NetworkListener::clearSlot()
{
    // Goes first, as the contract may be freed by the line after it.
    m_manager.forgetSession(m_pContract);
    m_manager.subReference(m_pContract);
}

} // namespace jqv
