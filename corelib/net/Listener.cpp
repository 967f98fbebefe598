#include "corelib/net/Listener.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/Connection.h"
#include "corelib/net/EngineConfig.h"
#include "corelib/net/LSClosing.h"
#include "corelib/net/LSIdle.h"
#include "corelib/net/LSListening.h"
#include "corelib/net/LSTerminate.h"
#include "corelib/property/Config.h"
#include "corelib/task/Scheduler.h"

#include <mutex>

namespace tavol {

Listener::Listener()
    : m_pEventListener(std::make_unique<NetworkEventListener>()), m_configName("DefaultConfig")
{
    m_pStateMachine = std::make_unique<StateMachine<Listener>>(*this, &LSIdle::getInstance());
}

Listener::~Listener() = default;

void Listener::setSocket(std::unique_ptr<foundation::ISocket> socket)
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    m_pInstalledSocket = std::move(socket);
}

void Listener::setConnectionFactory(std::unique_ptr<ConnectionFactory> factory)
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    m_pInstalledFactory = std::move(factory);
}

void Listener::setEventListener(std::unique_ptr<NetworkEventListener> listener)
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    m_pInstalledEventListener = std::move(listener);
}

bool Listener::takeInstalledParts()
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    if (m_pInstalledSocket) {
        m_pSocket = std::move(m_pInstalledSocket);
    }
    if (m_pInstalledFactory) {
        m_pConnectionFactory = std::move(m_pInstalledFactory);
    }
    if (m_pInstalledEventListener) {
        m_pEventListener = std::move(m_pInstalledEventListener);
    }
    return m_pSocket && m_pConnectionFactory;
}

bool Listener::startListen(const char* address, unsigned short port)
{
    if (isListening()) {
        return true;
    }
    m_address = address != nullptr ? address : "";
    m_port = port;
    return startListen();
}

bool Listener::startListen()
{
    if (isListening()) {
        return true;
    }
    requestState(&LSListening::getInstance());
    return false;
}

bool Listener::close()
{
    if (!isListening()) {
        return false;
    }
    requestState(&LSClosing::getInstance());
    return true;
}

bool Listener::terminate()
{
    if (!isListening()) {
        return false;
    }
    requestState(&LSTerminate::getInstance());
    return true;
}

bool Listener::isListening() const
{
    return m_pStateMachine->getCurrentState()->getStateId() == LSListening::getInstance().getStateId();
}

void Listener::addConnection(const SmartPtr<Connection>& connection)
{
    Scheduler* scheduler = getScheduler();
    if (scheduler == nullptr || !connection) {
        throw NullPointerException();
    }
    {
        // The owner's thread generates ids for its own connections at the same time.
        std::lock_guard<foundation::Mutex> lock(scheduler->getMutex());
        while (!scheduler->add(scheduler->getIdGenerator().get(), SmartPtr<Task>(connection), 0)) {
        }
    }
    std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
    m_connections.insert(connection->getId());
}

bool Listener::removeConnection(int id)
{
    {
        std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
        m_connections.erase(id);
    }
    Scheduler* scheduler = getScheduler();
    if (scheduler == nullptr) {
        return false;
    }
    scheduler->remove(id);
    return true;
}

void Listener::forgetConnection(int id)
{
    std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
    m_connections.erase(id);
}

bool Listener::removeConnection(const SmartPtr<Connection>& connection)
{
    return connection && removeConnection(connection->getId());
}

void Listener::clearConnection()
{
    for (int id : connectionIds()) {
        removeConnection(id);
    }
}

void Listener::terminateAllConnections()
{
    Scheduler* scheduler = getScheduler();
    if (scheduler == nullptr) {
        return;
    }
    for (int id : connectionIds()) {
        const SmartPtr<Connection> connection = scheduler->search<Connection>(id);
        if (connection) {
            connection->terminate();
        }
    }
}

void Listener::endIdleConnections()
{
    Scheduler* scheduler = getScheduler();
    if (scheduler == nullptr) {
        return;
    }
    for (int id : connectionIds()) {
        const SmartPtr<Connection> connection = scheduler->search<Connection>(id);
        if (!connection) {
            // Ended without finding its listener, or removed by someone else.
            removeConnection(id);
        } else if (connection->getStateMachine().getCurrentState() == &CSIdle::getInstance() &&
                   connection->getStateMachine().getPendingState() == nullptr) {
            connection->requestState(&CSTerminate::getInstance());
        }
    }
}

void Listener::closeWhenDrained()
{
    endIdleConnections();
    if (hasConnections()) {
        return;
    }
    try {
        if (m_pSocket) {
            m_pSocket->close();
        }
    } catch (const Exception&) {
        // The descriptor is released either way; nothing is left to close.
    }
    m_pEventListener->closed(this);
    requestState(&LSIdle::getInstance());
}

bool Listener::hasConnections() const
{
    std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
    return !m_connections.empty();
}

unsigned int Listener::getConnectionCount() const
{
    std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
    return static_cast<unsigned int>(m_connections.size());
}

tavol::vector<int> Listener::connectionIds() const
{
    std::lock_guard<foundation::Mutex> lock(m_connectionsMutex);
    return tavol::vector<int>(m_connections.begin(), m_connections.end());
}

SmartPtr<Config> Listener::findConfig() const
{
    return findEngineConfig(m_configName);
}

void Listener::onPreStart()
{
}

int Listener::onStart()
{
    if (!takeInstalledParts()) {
        return 0;
    }
    return findConfig() ? 1 : 0;
}

int Listener::onExecute()
{
    m_pStateMachine->update();
    return 0;
}

int Listener::onEnd()
{
    clearConnection();
    return 1;
}

void Listener::onHandleMessage(const SmartPtr<Message>&)
{
}

} // namespace tavol
