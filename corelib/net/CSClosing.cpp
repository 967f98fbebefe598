#include "corelib/net/CSClosing.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/Connection.h"
#include "corelib/task/Engine.h"

namespace tavol {

void CSClosing::onEnter(Connection& connection)
{
    connection.beginClosingFlush();
}

void CSClosing::onExecute(Connection& connection)
{
    // The peer is told by the System terminate queued before; it must leave before the close.
    if (connection.isClosingFlushDue()) {
        connection.getTransporter().send();
        return;
    }
    foundation::ISocket* socket = connection.getTransporter().getSocket();
    try {
        if (socket != nullptr) {
            socket->close();
        }
    } catch (const foundation::SocketCantCloseException&) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "CONNECTION STATE CLOSE",
                                     "failed! [%d]\n", socket->getLastError());
    } catch (const foundation::SocketObserverFailedCloseEventException&) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "CONNECTION STATE CLOSE",
                                     "failed! [%d]\n", socket->getLastError());
    }
    connection.getEventListener().closed(&connection);
    connection.requestState(&CSIdle::getInstance());
}

void CSClosing::onExit(Connection&) {}

} // namespace tavol
