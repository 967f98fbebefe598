#include "corelib/net/system/ClientSystemReceiver.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ClientSystemContract.h"
#include "corelib/task/Engine.h"

namespace tavol {

namespace {

Connection& connectionOf(System::ClientSystemContract* contract)
{
    if (contract == nullptr || contract->getConnection() == nullptr) {
        throw NullPointerException();
    }
    return *contract->getConnection();
}

} // namespace

void ClientSystemReceiver::completePreparation()
{
    Connection& connection = connectionOf(m_pContract);
    const int current = connection.getStateMachine().getCurrentState()->getStateId();
    if (current == CSInPreparation::getInstance().getStateId()) {
        connection.requestState(&CSEstablished::getInstance());
        return;
    }
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "SYSTEM CONTRACT",
                                 "recvCompletePreparation.[%d]\n", connection.getId());
}

void ClientSystemReceiver::terminate()
{
    Connection& connection = connectionOf(m_pContract);
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, "SYSTEM CONTRACT",
                                 "recvTerminate.[%d]\n", connection.getId());
    connection.requestState(&CSTerminate::getInstance());
}

void ClientSystemReceiver::ping_Response(unsigned int clientTime, unsigned int)
{
    Connection& connection = connectionOf(m_pContract);
    connection.getRoundTripStatistics().addSample(connection.getCurrentTime(), clientTime);
}

} // namespace tavol
