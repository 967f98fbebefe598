/*
 * Tracks whether one game-server contract is usable and which server it leads to. onOpened and
 * onClosed switch the session, isActive adds the connection's own state, and currentAddress builds
 * on isActive, so the getters fall back to an empty host, port 0 and address 0 while the session
 * is down. The last opened address outlives the close for wasOpenAt.
 */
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
    // The flag and the live contract have to be set before currentAddress runs, since it returns
    // an empty address unless isActive holds.
    m_open = true;
    m_pLiveContract = m_pContract;
    m_openedAt = currentAddress();
}

void NetworkSession::onClosed()
{
    // m_openedAt is left alone, because wasOpenAt must still answer after the loss.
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
    // Values with the top bit set turn negative: 0xC0A80001, unsigned 3232235521, comes out as
    // -1062731775.
    return static_cast<int>(currentAddress().ipv4);
}

std::string NetworkSession::getHostName() const
{
    return currentAddress().hostName;
}

int NetworkSession::getPort() const
{
    return currentAddress().port;
}

NetworkSession::Address NetworkSession::currentAddress() const
{
    if (!isActive()) {
        return {};
    }
    const tavol::Connection* pConnection = m_pLiveContract->getConnection();
    return {std::string(pConnection->getHost().c_str()), pConnection->getPort(), pConnection->getAddress()};
}

bool NetworkSession::isSameAddress(const std::string& host, int port) const
{
    const Address current = currentAddress();
    log::push(log::Network, log::Information,
              "NetworkSession::isSameAddress ip:%s port%d getHostName:%s getAddres:%d", host.c_str(), port,
              current.hostName.c_str(), static_cast<int>(current.ipv4));
    return names(current, host, port);
}

bool NetworkSession::wasOpenAt(const std::string& host, int port) const
{
    return names(m_openedAt, host, port);
}

bool NetworkSession::names(const Address& address, const std::string& host, int port)
{
    // Port 0 marks an empty address, so a session that was never opened matches nothing, not even
    // port 0.
    if (address.port == 0 || port != address.port) {
        return false;
    }
    if (host == address.hostName) {
        return true;
    }
    // Host text that differs may still lead to the same server, so it is compared with the IPv4
    // address.
    return tavol::foundation::TCPSocket::isSameAddress(host.c_str(), address.ipv4);
}

void NetworkSession::logReceivedProcedure(const char* name)
{
    if (debug::DebugFlagState::isEnabled(debug::DebugFlag::NetworkEventLog)) {
        log::push(log::Network, log::Debug, std::string(name));
    }
}

} // namespace jqv
