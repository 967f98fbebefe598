#include "corelib/net/system/SystemSender.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/Connection.h"
#include "corelib/task/Engine.h"

#include <mutex>

namespace System {

void SystemSender::send(tavol::Connection* connection, const Destinations& destinations,
                        tavol::Buffer& buffer, bool encryption)
{
    tavol::TransactionData unit(buffer);
    unit.getHeader().setValue<unsigned int>(tavol::TransactionData::contractIdKey(), m_contractId);
    unit.getHeader().setValue<bool>(tavol::TransactionData::encryptionKey(), encryption);
    unit.getDestinations() = destinations;
    connection->sendData(&unit);
}

void SystemSender::sendProcedure(tavol::Connection* connection, const Destinations& destinations,
                                 const char* procedure, const Generate& generate)
{
    const char* failure = nullptr;
    try {
        if (connection == nullptr) {
            throw tavol::NullPointerException();
        }
        tavol::Buffer& work = connection->getSendWorkBuffer();
        std::lock_guard<tavol::foundation::Mutex> lock(work.getMutex());
        work.setUsedSize(0);
        generate(work);
        send(connection, destinations, work, false);
    } catch (const tavol::Exception& exception) {
        failure = exception.getMessage();
    } catch (...) {
        failure = "unknown";
    }
    if (failure != nullptr) {
        tavol::LoggingService::loggingEvent(tavol::Engine::TASK_ID_LOGGING_SERVICE,
                                            tavol::LoggingService::ERROR, "PROTOCOL SEND",
                                            "catch the exception %s in %s.", failure, procedure);
    }
}

} // namespace System
