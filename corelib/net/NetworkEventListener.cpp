#include "corelib/net/NetworkEventListener.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/net/Connection.h"
#include "corelib/net/Listener.h"
#include "corelib/task/Engine.h"

namespace tavol {

namespace {

const char* const TAG = "NETWORK EVENT";

int idOf(Connection* connection)
{
    return connection != nullptr ? connection->getId() : Task::INVALID_ID;
}

} // namespace

NetworkEventListener::~NetworkEventListener() = default;

void NetworkEventListener::opened(Connection*)
{
}

void NetworkEventListener::closed(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, TAG, "closed.[%d]\n",
                                 idOf(connection));
}

void NetworkEventListener::terminated(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, TAG,
                                 "terminated.[%d]\n", idOf(connection));
}

void NetworkEventListener::listened(Listener*)
{
}

void NetworkEventListener::closed(Listener* listener)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO, TAG, "closed.[%d]\n",
                                 listener != nullptr ? listener->getId() : Task::INVALID_ID);
}

void NetworkEventListener::accepted(Listener*)
{
}

void NetworkEventListener::exceptionConnecting(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, TAG,
                                 "connecting.[%d]\n", idOf(connection));
}

void NetworkEventListener::exceptionSending(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, TAG,
                                 "sending.[%d]\n", idOf(connection));
}

void NetworkEventListener::exceptionReceiving(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, TAG,
                                 "receiving.[%d]\n", idOf(connection));
}

void NetworkEventListener::exceptionSocket(Connection* connection)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, TAG, "socket.[%d]\n",
                                 idOf(connection));
}

} // namespace tavol
