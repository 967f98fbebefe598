/*
 * Opens a listener's socket on entry and accepts peers while the state lasts. Entry creates, binds
 * and listens; each later pass accepts at most one peer, wraps it in a Connection with its System
 * contract and hands it to the listener. The helpers throw when something required is missing, and
 * the state methods catch it: a failure to listen or an errored socket leads to LSClosing, while a
 * failed accept is only logged and listening goes on.
 */
#include "corelib/net/LSListening.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/Connection.h"
#include "corelib/net/LSClosing.h"
#include "corelib/net/Listener.h"
#include "corelib/net/NetworkService.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/net/system/ServerSystemContract.h"
#include "corelib/property/Config.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"

#include <string>

namespace tavol {

namespace {

// Built on the first call, so the key does not depend on the order of static initialization.
const StringSymbol& allowedReuseAddress()
{
    static const StringSymbol key("AllowedReuseAddress");
    return key;
}

// Turns a missing configuration into an exception, which the catch blocks of onEnter and onExecute
// handle like other failures.
SmartPtr<Config> requireConfig(Listener& listener)
{
    SmartPtr<Config> config = listener.findConfig();
    if (!config) {
        throw NullPointerException();
    }
    return config;
}

foundation::ISocket& requireSocket(Listener& listener)
{
    if (listener.getSocket() == nullptr || listener.getScheduler() == nullptr) {
        throw NullPointerException();
    }
    return *listener.getSocket();
}

void bindAndListen(Listener& listener)
{
    foundation::ISocket& socket = requireSocket(listener);
    socket.create(
        listener.getScheduler()->search<foundation::SocketObserver>(NetworkService::TASK_ID_SOCKET_OBSERVER));
    socket.setNonblock(true);
    socket.setNoDelay(true);
    const std::string port = std::to_string(listener.getPort());
    // An empty address asks the lookup for any address.
    const char* host = listener.getAddress().empty() ? nullptr : listener.getAddress().c_str();
    const unsigned int address = socket.getAddrInfo(host, port.c_str());
    const bool reuse = requireConfig(listener)->getValue<bool>(allowedReuseAddress());
    socket.bind(address, listener.getPort(), reuse);
    socket.listen();
    // With port 0 the system chooses one, so the real port is stored before the event listener and
    // the log read it.
    listener.setPort(socket.getLocalPort());
    listener.getEventListener().listened(&listener);
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, "LISTEN",
                                 "succeeded. [%d], address[%s(%u)], port[%d]\n", listener.getId(),
                                 listener.getAddress().c_str(), address, listener.getPort());
}

void acceptOne(Listener& listener, foundation::ISocket& socket)
{
    // Counted before the accept, so attempts that find no waiting peer or throw are included.
    listener.countAcceptAttempt();
    unsigned int address = 0;
    unsigned short port = 0;
    std::unique_ptr<foundation::ISocket> accepted = socket.accept(address, port);
    if (!accepted) {
        return;
    }
    // The reference is taken before the pointer is moved away; it stays valid because the
    // connection then owns the same socket.
    foundation::ISocket& peer = *accepted;
    ConnectionFactory* factory = listener.getConnectionFactory();
    if (factory == nullptr) {
        throw NullPointerException();
    }
    // Until addConnection the local pointer is what keeps the connection, so a throw in between
    // drops it together with its socket.
    const SmartPtr<Connection> connection =
        new Connection(factory->createChannelFactory(&listener), listener, address, port);
    connection->setSocket(std::move(accepted));
    // Bound before the factory's callback runs, so the callback finds the System contract in place
    // and cannot take its name.
    connection->addContract(StringSymbol("System"), std::make_unique<System::ServerSystemContract>());
    factory->createCallback(&listener, connection.get());
    const SmartPtr<Config> config = requireConfig(listener);
    peer.setWindowSize(static_cast<int>(config->getValue<unsigned int>(connection->SEND_WINDOW_SIZE)),
                       static_cast<int>(config->getValue<unsigned int>(connection->RECV_WINDOW_SIZE)));
    peer.setNonblock(true);
    peer.setNoDelay(true);
    // An accepted stream is already connected, so it goes straight to preparation, requested
    // before the listener receives the connection.
    connection->requestState(&CSInPreparation::getInstance());
    listener.addConnection(connection);
    listener.getEventListener().accepted(&listener);
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, "ACCEPT",
                                 "succeeded. [%d], address[%u], port[%d]\n", listener.getId(), address, port);
}

void logAcceptFailure(Listener& listener, const Exception& exception, int error)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "ACCEPT",
                                 "%s! [%d], [%d]\n", exception.getMessage(), listener.getId(), error);
}

} // namespace

void LSListening::onEnter(Listener& listener)
{
    try {
        bindAndListen(listener);
    } catch (const foundation::SocketListenFailedException&) {
        // The socket exists here, since requireSocket throws a different exception when it is
        // null.
        const int error = listener.getSocket()->getLastError();
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "LISTEN",
                                     "failed! [%d], address[%s], port[%d], error[%d]\n", listener.getId(),
                                     listener.getAddress().c_str(), listener.getPort(), error);
        listener.requestState(&LSClosing::getInstance());
    } catch (...) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "LISTEN",
                                     "failed! [%d], address[%s], port[%d]\n", listener.getId(),
                                     listener.getAddress().c_str(), listener.getPort());
        listener.requestState(&LSClosing::getInstance());
    }
}

// A socket that is missing or errored ends listening. With several peers waiting, each pass takes
// one, so three peers need three passes.
void LSListening::onExecute(Listener& listener)
{
    foundation::ISocket* socket = listener.getSocket();
    if (socket == nullptr || socket->isErrored()) {
        listener.requestState(&LSClosing::getInstance());
        return;
    }
    if (!socket->isAccepted()) {
        return;
    }
    try {
        acceptOne(listener, *socket);
    } catch (const foundation::SocketCantAcceptException& exception) {
        logAcceptFailure(listener, exception, socket->getLastError());
    } catch (const foundation::SocketCantSetNoDelayException& exception) {
        logAcceptFailure(listener, exception, socket->getLastError());
    } catch (...) {
        // The peer being accepted is given up, but no state is requested, so the next pass can
        // accept again.
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "ACCEPT",
                                     "failed! [%d]\n", listener.getId());
    }
}

void LSListening::onExit(Listener&)
{
}

} // namespace tavol
