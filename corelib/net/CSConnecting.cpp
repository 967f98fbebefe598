/*
 * Starts a non-blocking connect on entry, then polls the socket and a timer on each run. The
 * outcome is one of two states: CSInPreparation once the socket is usable, or CSException after a
 * timeout or a socket error. Until one of these is seen, the connection stays here and looks again
 * on the next run.
 */
#include "corelib/net/CSConnecting.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSException.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/Connection.h"
#include "corelib/net/SocketObserver.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"

#include <string>

namespace tavol {

namespace {

const int TASK_ID_SOCKET_OBSERVER = 10;

// The format must take the id, the host and the port in this order, as %d, %s and %d.
void logConnecting(Connection& connection, LoggingService::LOG_PRIORITY priority, const char* format)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, priority, "CONNECTION STATE CONNECTING",
                                 format, connection.getId(), connection.getHost().c_str(),
                                 connection.getPort());
}

} // namespace

void CSConnecting::onEnter(Connection& connection)
{
    try {
        const int sendWindow = static_cast<int>(connection.getConfigValue(connection.SEND_WINDOW_SIZE));
        const int receiveWindow = static_cast<int>(connection.getConfigValue(connection.RECV_WINDOW_SIZE));
        foundation::ISocket* socket = connection.getTransporter().getSocket();
        // The throw lands in the catch below, so a connection without a socket is logged like any
        // other failed start.
        if (socket == nullptr) {
            throw NullPointerException();
        }
        const SmartPtr<foundation::SocketObserver> observer =
            connection.getScheduler()->search<foundation::SocketObserver>(TASK_ID_SOCKET_OBSERVER);
        socket->create(observer);
        socket->setWindowSize(sendWindow, receiveWindow);
        // Set before connect, so that connect returns at once instead of holding the thread until
        // the peer answers; onExecute sees the result later.
        socket->setNonblock(true);
        socket->setNoDelay(true);
        const std::string service = std::to_string(connection.getPort());
        socket->connect(connection.getHost().c_str(), service.c_str());
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, "CONNECT",
                                     "start. [%d], address[%s], port[%d]\n", connection.getId(),
                                     connection.getHost().c_str(), connection.getPort());
        // CSInPreparation reads the same regulator without restarting it, so one time limit covers
        // both connecting and preparing.
        connection.restartConnectRegulator();
    } catch (...) {
        // No state is requested here, and the exception goes no further; leaving this state is
        // left to the checks in onExecute.
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "CONNECT",
                                     "start failed! [%d], address[%s], port[%d]\n", connection.getId(),
                                     connection.getHost().c_str(), connection.getPort());
    }
}

void CSConnecting::onExecute(Connection& connection)
{
    foundation::ISocket* socket = connection.getTransporter().getSocket();
    Regulator* timeout = connection.getConnectRegulator();
    // The timeout is tested first, so a socket that becomes usable in the very run in which the
    // time is up still counts as timed out.
    if (timeout != nullptr && timeout->isReady(false)) {
        logConnecting(connection, LoggingService::ERROR, "timeout! [%d], address[%s], port[%d]\n");
        connection.getEventListener().exceptionConnecting(&connection);
        connection.requestState(&CSException::getInstance());
    } else if (socket != nullptr && socket->isErrored()) {
        logConnecting(connection, LoggingService::ERROR, "errored! [%d], address[%s], port[%d]\n");
        connection.getEventListener().exceptionConnecting(&connection);
        connection.requestState(&CSException::getInstance());
    } else if (socket != nullptr && socket->isConnented() && socket->isWrite()) {
        // Both conditions must hold: a socket that reports connected but cannot be written yet
        // waits for a later run.
        logConnecting(connection, LoggingService::INFO, "succeeded. [%d], address[%s], port[%d]\n");
        connection.recordPeerAddress(socket->getPeerAddress());
        connection.requestState(&CSInPreparation::getInstance());
    }
}

void CSConnecting::onExit(Connection&)
{
}

} // namespace tavol
