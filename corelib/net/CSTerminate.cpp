/*
 * Shuts a connection down for good. It flushes and closes as CSClosing does, but reports
 * terminated to the listener, and leaving this state also ends the connection's task.
 */
#include "corelib/net/CSTerminate.h"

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
    const Connection::SocketClosing closing = connection.closeSocketAfterFlush();
    if (closing == Connection::SocketClosing::Flushing) {
        return;
    }
    // Logged only; a failed close must not keep the connection from finishing.
    if (closing == Connection::SocketClosing::Failed) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION STATE TERMINATE", "failed! [%d], [%d]\n", connection.getId(),
                                     connection.getTransporter().getSocket()->getLastError());
    }
    connection.getEventListener().terminated(&connection);
    connection.requestState(&CSIdle::getInstance());
}

void CSTerminate::onExit(Connection& connection)
{
    // Set on exit, so the task ends only after the flush is over and the listener has been told.
    connection.setTaskState(Task::STATE_ENDING);
}

} // namespace tavol
