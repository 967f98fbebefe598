#include "network/NetworkSession.h"

#include "base/debug/DebugFlagState.h"
#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"

#include "corelib/net/Connection.h"
#include "corelib/net/TCPSocket.h"

namespace jqv {

NetworkSession::NetworkSession(GmClContract* pContract) : m_pContract(pContract)
{
}

void NetworkSession::onOpened()
{
    m_open = true;
    m_pLiveContract = m_pContract;
}

void NetworkSession::onClosed()
{
    m_open = false;
    m_pLiveContract = nullptr;
}

void NetworkSession::onTerminated()
{
    onClosed();
}

bool NetworkSession::isActive() const
{
    if (!m_open || !m_pLiveContract) {
        return false;
    }
    // A connection asked to close is over for its session at once, though its state changes later on
    // the network thread: a request sent now, or a connect to the same server, must not go to it.
    const tavol::Connection* pConnection = m_pLiveContract->getConnection();
    return pConnection && pConnection->isEstablished() && !pConnection->isClosing();
}

int NetworkSession::getAddress() const
{
    return isActive() ? static_cast<int>(m_pLiveContract->getConnection()->getAddress()) : 0;
}

std::string NetworkSession::getHostName() const
{
    return isActive() ? std::string(m_pLiveContract->getConnection()->getHost().c_str()) : std::string();
}

int NetworkSession::getPort() const
{
    return isActive() ? m_pLiveContract->getConnection()->getPort() : 0;
}

bool NetworkSession::isSameAddress(const std::string& host, int port) const
{
    const std::string hostName = getHostName();
    const int address = getAddress();
    log::push(log::Network, log::Information,
              "NetworkSession::isSameAddress ip:%s port%d getHostName:%s getAddres:%d", host.c_str(), port,
              hostName.c_str(), address);
    if (port != getPort()) {
        return false;
    }
    if (host == hostName) {
        return true;
    }
    return tavol::foundation::TCPSocket::isSameAddress(host.c_str(), static_cast<unsigned int>(address));
}

void NetworkSession::logReceivedProcedure(const char* name)
{
    if (debug::DebugFlagState::isEnabled(debug::DebugFlag::NetworkEventLog)) {
        log::push(log::Network, log::Debug, std::string(name));
    }
}

} // namespace jqv
