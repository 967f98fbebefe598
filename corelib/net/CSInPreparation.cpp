/*
 * Bridges the time between a connected socket and open traffic. An accepted connection announces
 * itself ready and moves on in its first run, while a connecting one keeps processing its socket
 * until the peer's message arrives or time runs out.
 */
#include "corelib/net/CSInPreparation.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSException.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ServerSystemContract.h"
#include "corelib/task/Engine.h"

namespace tavol {

void CSInPreparation::onEnter(Connection&)
{
}

void CSInPreparation::onExecute(Connection& connection)
{
    if (connection.isAccepted()) {
        if (auto* system = dynamic_cast<System::ServerSystemContract*>(connection.getContract("System"))) {
            system->completePreparation();
        }
        // Requested even when the contract is of another type and nothing was announced. The run
        // goes on below after the request.
        connection.requestState(&CSEstablished::getInstance());
    }
    // The connecting side must process traffic here, since the message it waits for comes in this
    // way.
    connection.socketProcessing();
    Regulator* timeout = connection.getConnectRegulator();
    if (timeout != nullptr && timeout->isReady(false)) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                     "CONNECTION STATE IN_PREPARATION",
                                     "timeout! [%d], address[%s], port[%d]\n", connection.getId(),
                                     connection.getHost().c_str(), connection.getPort());
        connection.getEventListener().exceptionConnecting(&connection);
        connection.requestState(&CSException::getInstance());
    }
}

void CSInPreparation::onExit(Connection&)
{
}

} // namespace tavol
