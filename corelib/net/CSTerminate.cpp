#include "corelib/net/CSTerminate.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/Connection.h"
#include "corelib/task/Engine.h"

namespace tavol {

void CSTerminate::onEnter(Connection& connection)
{
    connection.beginClosingFlush();
}

void CSTerminate::onExecute(Connection& connection)
{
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
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION STATE TERMINATE", "failed! [%d], [%d]\n", connection.getId(),
                                     socket->getLastError());
    } catch (const foundation::SocketObserverFailedCloseEventException&) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION STATE TERMINATE", "failed! [%d], [%d]\n", connection.getId(),
                                     socket->getLastError());
    }
    connection.getEventListener().terminated(&connection);
    connection.requestState(&CSIdle::getInstance());
}

void CSTerminate::onExit(Connection& connection)
{
    connection.setTaskState(Task::STATE_ENDING);
}

} // namespace tavol
