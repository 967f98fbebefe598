/*
 * Ends a connection over as many runs as its flush needs. Entering starts the flush, and each run
 * asks the connection whether its socket is closed yet. Once the flush is over, the listener hears
 * of it and the connection goes idle.
 */
#include "corelib/net/CSClosing.h"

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
    const Connection::SocketClosing closing = connection.closeSocketAfterFlush();
    if (closing == Connection::SocketClosing::Flushing) {
        return;
    }
    // A failed close is only logged: the steps below still run, so the listener gets its closed
    // call either way.
    if (closing == Connection::SocketClosing::Failed) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION STATE CLOSE", "failed! [%d]\n",
                                     connection.getTransporter().getSocket()->getLastError());
    }
    connection.getEventListener().closed(&connection);
    connection.requestState(&CSIdle::getInstance());
}

void CSClosing::onExit(Connection&)
{
}

} // namespace tavol
