/*
 * Runs one network connection as a scheduler task. Outgoing units are posted as messages and come
 * back through onHandleMessage into the transporter's pool; received ones arrive as messages and
 * go backward through the serializer. Each onExecute lets the transporter work, then updates the
 * state machine, whose states use the socket, timeout and closing helpers here. A socket must be
 * installed before onStart can succeed. m_queuedEstimate links both halves of sending and tells
 * the closing flush whether data still waits.
 */
#include "corelib/net/Connection.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSClosing.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSException.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/EngineConfig.h"
#include "corelib/net/Listener.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/net/Packetize.h"
#include "corelib/net/system/ClientSystemContract.h"
#include "corelib/net/system/ServerSystemContract.h"
#include "corelib/property/Config.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"

#include <mutex>

namespace tavol {

namespace {

const char* const SYSTEM_CONTRACT_NAME = "System";

} // namespace

Connection::Connection(std::unique_ptr<ChannelFactory> factory)
    : PING_INTERVAL("PingInterval"), CONNECT_TIMEOUT("ConnectTimeout"),
      ALLOWED_NO_COMMUNICATION_TIME("AllowedNoCommunicationTime"),
      SEND_WORK_BUFFER_SIZE("SendWorkBufferSize"), SEND_BUFFER_SIZE("SendBufferSize"),
      RECV_BUFFER_SIZE("RecvBufferSize"), SEND_WINDOW_SIZE("SendWindowSize"),
      RECV_WINDOW_SIZE("RecvWindowSize"), m_configName("DefaultConfig"),
      m_pChannelFactory(factory ? std::move(factory) : std::make_unique<ChannelFactory>()),
      m_pEventListener(std::make_unique<NetworkEventListener>()), m_sendWorkBuffer(0)
{
    m_pSerializer = m_pChannelFactory->createSerializerCallback(this);
    m_pSerializer->setOwner(this);
    m_pTransporter = m_pChannelFactory->createTransporterCallback(this);
    m_pTransporter->setOwner(this);
    m_pStateMachine = std::make_unique<StateMachine<Connection>>(*this, &CSIdle::getInstance());
}

Connection::Connection(std::unique_ptr<ChannelFactory> factory, Listener& listener, unsigned int address,
                       unsigned short port)
    : Connection(std::move(factory))
{
    m_listenerId = listener.getId();
    m_pListener = &listener;
    m_address = address;
    m_port = port;
}

Connection::~Connection()
{
    // A connection taken out of the scheduler without ending still stands in its listener's set.
    if (m_pListener) {
        m_pListener->forgetConnection(getId());
    }
    // The contracts hold a plain pointer to this connection and go first; the channels go before
    // the factory that created them.
    m_contracts.clear();
    m_pSerializer.reset();
    m_pTransporter.reset();
    m_pConnectRegulator.reset();
    m_pPingRegulator.reset();
    m_pEventListener.reset();
    m_pStateMachine.reset();
    m_pChannelFactory.reset();
}

void Connection::onPreStart()
{
}

// Returns 0 when the socket, scheduler or configuration is missing. These checks come first
// because the restart methods dereference the scheduler and throw without a configuration.
int Connection::onStart()
{
    if (!takeInstalledSocket() || getScheduler() == nullptr) {
        return 0;
    }
    const SmartPtr<Config> config = findConfig();
    if (!config) {
        return 0;
    }
    m_pTransporter->resizeBuffers(config->getValue<unsigned int>(SEND_BUFFER_SIZE),
                                  config->getValue<unsigned int>(RECV_BUFFER_SIZE));
    const unsigned int workSize = config->getValue<unsigned int>(SEND_WORK_BUFFER_SIZE);
    if (workSize != 0) {
        std::lock_guard<foundation::Mutex> lock(m_sendWorkBuffer.getMutex());
        m_sendWorkBuffer.resize(workSize);
    }
    restartConnectRegulator();
    restartPingRegulator();
    return 1;
}

int Connection::onExecute()
{
    m_pTransporter->checkExecuteForward();
    m_pStateMachine->update();
    return 0;
}

int Connection::onEnd()
{
    const SmartPtr<Listener> listener =
        getScheduler() != nullptr ? getScheduler()->search<Listener>(m_listenerId) : SmartPtr<Listener>();
    if (listener) {
        listener->removeConnection(getId());
    }
    // From here on isAccepted is false, and with m_pListener released the destructor does not ask
    // the listener to forget this connection again.
    m_listenerId = Task::INVALID_ID;
    m_pListener.destroy();
    m_pConnectRegulator.reset();
    m_pPingRegulator.reset();
    return 1;
}

void Connection::onHandleMessage(const SmartPtr<Message>& message)
{
    if (!message) {
        throw NullPointerException();
    }
    if (message->getType() == Message::TYPE_NETWORK_SEND_DATA) {
        handleSendMessage(message);
    } else if (message->getType() == Message::TYPE_NETWORK_RECEIVED_DATA) {
        handleReceivedMessage(message);
    }
}

// Moves a queued unit into the transporter's pool and takes its packetized size off
// m_queuedEstimate, where dispatchSendDataMessage added it. With an estimate of 300 and a size of
// 120, 180 remains.
void Connection::handleSendMessage(const SmartPtr<Message>& message)
{
    auto* unit = dynamic_cast<NetworkDataMessage*>(message.get());
    if (unit == nullptr) {
        return;
    }
    const unsigned int size = Packetize::calcPacketizedSize(unit->getData());
    unsigned int estimate = m_queuedEstimate.load();
    while (true) {
        // Subtracting more than is there would wrap the unsigned counter to a huge value and make
        // a closing flush wait for its deadline. The count restarts at zero instead, and the unit
        // is still passed on.
        if (estimate < size) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                         "CONNECTION SENDDATA MESSAGE HANDLE",
                                         "queing size error! [%u] [%u]\n", estimate, size);
            m_queuedEstimate.store(0);
            break;
        }
        // A failed exchange, whether spurious or caused by another thread, reloads estimate, so
        // the size check above runs again on the fresh value.
        if (m_queuedEstimate.compare_exchange_weak(estimate, estimate - size)) {
            break;
        }
    }
    m_pTransporter->pushMessagePool(message);
}

void Connection::handleReceivedMessage(const SmartPtr<Message>& message)
{
    auto* unit = dynamic_cast<NetworkDataMessage*>(message.get());
    if (unit == nullptr) {
        return;
    }
    // Whatever the backward pass throws is logged and stops here, so a failing unit neither
    // requests a state change nor throws into the message loop.
    try {
        m_pSerializer->executeBackward(&unit->getData());
    } catch (const Exception& exception) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION RECEIVEDATA MESSAGE HANDLE", "failed! [%d] [%s]\n", getId(),
                                     exception.getMessage());
    } catch (...) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION RECEIVEDATA MESSAGE HANDLE", "failed! [%d]\n", getId());
    }
}

void Connection::sendData(TransactionData* unit)
{
    m_pSerializer->executeForward(unit);
}

// Posts one message per destination. False after an exception does not mean that nothing went out:
// destinations handled before the throw already have their messages.
bool Connection::dispatchSendDataMessage(TransactionData* unit)
{
    Scheduler* scheduler = getScheduler();
    if (unit == nullptr || scheduler == nullptr) {
        return false;
    }
    // A unit without destinations goes to this connection itself. The id is written into the
    // caller's unit and stays there.
    if (unit->getDestinations().empty()) {
        unit->getDestinations().insert(static_cast<unsigned int>(getId()));
    }
    const unsigned int size = Packetize::calcPacketizedSize(*unit);
    try {
        for (unsigned int destination : unit->getDestinations()) {
            const SmartPtr<Message> message = new NetworkDataMessage(getId(), static_cast<int>(destination),
                                                                     Message::TYPE_NETWORK_SEND_DATA, *unit);
            scheduler->dispatchMsg(0, message);
            m_queuedEstimate += size;
        }
    } catch (...) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION DISPATCH SENDDATA MESSAGE", "failed! [%d]\n", getId());
        return false;
    }
    return true;
}

bool Connection::addContract(const StringSymbol& name, std::unique_ptr<Contract> contract)
{
    if (!contract || m_contracts.count(name) != 0) {
        return false;
    }
    contract->setConnection(this);
    m_contracts.emplace(name, std::move(contract));
    return true;
}

Contract* Connection::getContract(const StringSymbol& name)
{
    const auto found = m_contracts.find(name);
    return found != m_contracts.end() ? found->second.get() : nullptr;
}

// Walks the map, which is keyed by bound name and not by id; if two contracts share an id, the
// first in map order is returned.
Contract* Connection::searchContract(unsigned int contractId)
{
    for (const auto& entry : m_contracts) {
        if (entry.second->getContractId() == contractId) {
            return entry.second.get();
        }
    }
    return nullptr;
}

bool Connection::isEstablished() const
{
    return m_pStateMachine->getCurrentState()->getStateId() == CSEstablished::getInstance().getStateId();
}

bool Connection::isClosing() const
{
    const State<Connection>* closing = &CSClosing::getInstance();
    // The pending state counts too, so a close that is requested but not yet entered is already
    // reported.
    return m_pStateMachine->getCurrentState() == closing || m_pStateMachine->getPendingState() == closing;
}

void Connection::close()
{
    if (!isEstablished()) {
        return;
    }
    sendTerminateToPeer();
    requestState(&CSClosing::getInstance());
}

void Connection::terminate()
{
    if (!isEstablished()) {
        return;
    }
    sendTerminateToPeer();
    requestState(&CSTerminate::getInstance());
}

// The role picks the contract type: server when accepted, client otherwise. The cast gives null
// for a missing contract or one of the other kind, and then nothing is sent.
void Connection::sendTerminateToPeer()
{
    Contract* contract = getContract(StringSymbol(SYSTEM_CONTRACT_NAME));
    if (isAccepted()) {
        if (auto* server = dynamic_cast<System::ServerSystemContract*>(contract)) {
            server->terminate();
        }
    } else if (auto* client = dynamic_cast<System::ClientSystemContract*>(contract)) {
        client->terminate();
    }
}

SmartPtr<Task> Connection::getListener()
{
    if (!isAccepted() || getScheduler() == nullptr) {
        return SmartPtr<Task>();
    }
    return getScheduler()->search(m_listenerId);
}

void Connection::setSocket(std::unique_ptr<foundation::ISocket> socket)
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    m_pInstalledSocket = std::move(socket);
}

// The result looks at the transporter and not at the installed socket, so a start without a new
// socket still succeeds while the transporter holds an earlier one.
bool Connection::takeInstalledSocket()
{
    std::lock_guard<foundation::Mutex> lock(m_installMutex);
    if (m_pInstalledSocket) {
        m_pTransporter->setSocket(std::move(m_pInstalledSocket));
    }
    return m_pTransporter->getSocket() != nullptr;
}

void Connection::setEventListener(std::unique_ptr<NetworkEventListener> listener)
{
    m_pEventListener = listener ? std::move(listener) : std::make_unique<NetworkEventListener>();
}

void Connection::socketProcessing()
{
    foundation::ISocket* socket = m_pTransporter->getSocket();
    if (socket == nullptr) {
        return;
    }
    // A result of 0 counts as a failed stream, and nothing more is sent in this pass.
    if (m_pTransporter->receive() == 0) {
        m_pEventListener->exceptionReceiving(this);
        requestState(&CSException::getInstance());
        return;
    }
    m_pTransporter->send();
    // A closed socket that is still readable or writable is left alone, so data that arrived
    // before the close can be read in later passes.
    if (socket->isErrored() || (socket->isClosed() && !socket->isRead() && !socket->isWrite())) {
        m_pEventListener->exceptionSocket(this);
        requestState(&CSException::getInstance());
    }
}

bool Connection::isTimeoutCommunication()
{
    const SmartPtr<Config> config = findConfig();
    if (!config) {
        return false;
    }
    const unsigned long long allowed = config->getValue<unsigned int>(ALLOWED_NO_COMMUNICATION_TIME);
    // The sum is 64-bit, so adding the interval does not wrap at 32 bits. The limit itself is
    // still in time: a last receive at 10000 with 30000 allowed times out at 40001, not at 40000.
    return m_pTransporter->getLastReceiveTime() + allowed < getCurrentTime();
}

// A new Regulator replaces the old one, so a pointer taken earlier from getConnectRegulator is no
// longer valid. The scheduler must be present.
void Connection::restartConnectRegulator()
{
    m_pConnectRegulator =
        std::make_unique<Regulator>(getScheduler()->getTimer(), getConfigValue(CONNECT_TIMEOUT), 0);
}

void Connection::restartPingRegulator()
{
    m_pPingRegulator =
        std::make_unique<Regulator>(getScheduler()->getTimer(), getConfigValue(PING_INTERVAL), 0);
}

// Reads the previous state, so it must run after the machine has left the established state.
// Entered at time 5000, the flush may last until 6000; from any other state the deadline is 0,
// which isClosingFlushDue treats as already passed.
void Connection::beginClosingFlush()
{
    const bool wasEstablished = m_pStateMachine->getPreviousState() == &CSEstablished::getInstance();
    m_closingFlushDeadline = wasEstablished ? getCurrentTime() + CLOSE_FLUSH_TIME : 0;
}

bool Connection::isClosingFlushDue()
{
    foundation::ISocket* socket = m_pTransporter->getSocket();
    if (socket == nullptr || socket->getDescriptor() < 0 || socket->isErrored() ||
        getCurrentTime() >= m_closingFlushDeadline) {
        return false;
    }
    // Data can wait in two places: in messages still counted by the estimate, or in the
    // transporter.
    return m_queuedEstimate.load() > 0 || m_pTransporter->transmittedDataRemains();
}

// Flushing means the caller has to call again on a later pass. Once nothing waits or the deadline
// has passed, the socket is closed; having no socket counts as closed.
Connection::SocketClosing Connection::closeSocketAfterFlush()
{
    if (isClosingFlushDue()) {
        m_pTransporter->send();
        return SocketClosing::Flushing;
    }
    foundation::ISocket* socket = m_pTransporter->getSocket();
    if (socket == nullptr) {
        return SocketClosing::Closed;
    }
    try {
        socket->close();
    } catch (const foundation::SocketCantCloseException&) {
        return SocketClosing::Failed;
    } catch (const foundation::SocketObserverFailedCloseEventException&) {
        return SocketClosing::Failed;
    }
    return SocketClosing::Closed;
}

unsigned int Connection::getConfigValue(const StringSymbol& key) const
{
    const SmartPtr<Config> config = findConfig();
    if (!config) {
        throw NullPointerException();
    }
    return config->getValue<unsigned int>(key);
}

SmartPtr<Config> Connection::findConfig() const
{
    return findEngineConfig(m_configName);
}

// Without a scheduler the time is 0, so isTimeoutCommunication reports no timeout.
unsigned long long Connection::getCurrentTime() const
{
    Scheduler* scheduler = getScheduler();
    return scheduler != nullptr ? static_cast<unsigned long long>(scheduler->getTimer()->getTime()) : 0;
}

bool Connection::postMessage(const SmartPtr<Message>& message)
{
    Scheduler* scheduler = getScheduler();
    return scheduler != nullptr && scheduler->dispatchMsg(0, message);
}

void Connection::setPeer(const tavol::string& host, unsigned short port)
{
    m_host = host;
    m_port = port;
}

} // namespace tavol
