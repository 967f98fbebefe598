#include "corelib/net/system/ServerSystemReceiver.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ServerSystemContract.h"
#include "corelib/task/Engine.h"

namespace tavol {

namespace {

Connection& connectionOf(System::ServerSystemContract* contract)
{
    if (contract == nullptr || contract->getConnection() == nullptr) {
        throw NullPointerException();
    }
    return *contract->getConnection();
}

} // namespace

void ServerSystemReceiver::ping(unsigned int time)
{
    Connection& connection = connectionOf(m_pContract);
    const unsigned long long now = connection.getCurrentTime();
    m_pContract->ping_Response(time, static_cast<unsigned int>(now));
    connection.getRoundTripStatistics().addSample(now, time);
}

void ServerSystemReceiver::terminate()
{
    Connection& connection = connectionOf(m_pContract);
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, "SYSTEM CONTRACT",
                                 "recvTerminate.[%d]\n", connection.getId());
    connection.requestState(&CSTerminate::getInstance());
}

} // namespace tavol
