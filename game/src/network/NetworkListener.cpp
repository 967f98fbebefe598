#include "network/NetworkListener.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

namespace jqv {

NetworkListener::NetworkListener(NetworkManager& manager) : m_manager(manager)
{
}

void NetworkListener::initialize(GmClContract* contract)
{
    m_pContract = contract;
}

void NetworkListener::opened(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Opened, this, connection);
}

void NetworkListener::closed(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Closed, this, connection);
}

void NetworkListener::terminated(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Terminated, this, connection);
}

void NetworkListener::exceptionConnecting(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, connection);
}

void NetworkListener::exceptionSending(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, connection);
}

void NetworkListener::exceptionReceiving(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, connection);
}

void NetworkListener::exceptionSocket(tavol::Connection* connection)
{
    m_manager.postConnectionEvent(NetworkManager::ConnectionEventKind::Failed, this, connection);
}

void NetworkListener::handleOpened(tavol::Connection& connection)
{
    m_manager.addReference(m_pContract, &connection);
    m_pContract->getReceiver().onOpened();
    m_manager.resetReloginCount();
}

void NetworkListener::handleClosed()
{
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
    m_manager.forgetSession(m_pContract);
    m_manager.subReference(m_pContract);
}

} // namespace jqv
