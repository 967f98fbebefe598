/*
 * Keeps an open connection going: each run may send a ping, then processes the socket, then checks
 * for silence. Silence leads straight to CSTerminate, without passing through CSException.
 */
#include "corelib/net/CSEstablished.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ClientSystemContract.h"
#include "corelib/task/Engine.h"

namespace tavol {

void CSEstablished::onEnter(Connection& connection)
{
    connection.restartPingRegulator();
    // Silence is counted from here, so the time spent connecting and preparing does not add to it.
    connection.getTransporter().updateLastReceiveTime();
    connection.getEventListener().opened(&connection);
}

void CSEstablished::onExecute(Connection& connection)
{
    foundation::ISocket* socket = connection.getTransporter().getSocket();
    Regulator* ping = connection.getPingRegulator();
    // Only the connecting side pings. The regulator is asked last, so a run in which the socket
    // cannot be written does not consult it.
    if (!connection.isAccepted() && socket != nullptr && socket->isWrite() && ping != nullptr &&
        ping->isReady(true)) {
        if (auto* system = dynamic_cast<System::ClientSystemContract*>(connection.getContract("System"))) {
            system->ping(static_cast<unsigned int>(connection.getCurrentTime()));
        }
    }
    connection.socketProcessing();
    if (connection.isTimeoutCommunication()) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO,
                                     "CONNECTION STATE ESTABLISHED",
                                     "timeout because period of time no communication.\n");
        connection.requestState(&CSTerminate::getInstance());
    }
}

void CSEstablished::onExit(Connection&)
{
}

} // namespace tavol
