/*
 * Supplies the steps behind sendProcedure: finding the connection's work buffer, wrapping the
 * encoded bytes in a TransactionData with contract id, encryption flag and target ids, and logging
 * a failure. sendProcedure fetches the buffer first, fills it, and calls send while still holding
 * the buffer's mutex.
 */
#include "protocol/runtime/ProcedureSender.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/Connection.h"
#include "corelib/net/Contract.h"
#include "corelib/task/Engine.h"
#include "protocol/runtime/ContractId.h"

namespace GmClProto::runtime {

ProcedureSender::Targets ProcedureSender::ownConnectionOf(const tavol::Contract& contract)
{
    Targets targets;
    if (contract.getConnection() != nullptr) {
        targets.insert(contract.getConnection()->getId());
    }
    return targets;
}

void ProcedureSender::send(tavol::Connection* connection, const Targets& targets, const tavol::Buffer& buffer,
                           bool encryption)
{
    if (connection == nullptr) {
        throw tavol::NullPointerException();
    }
    tavol::TransactionData unit(buffer);
    unit.getHeader().setValue<unsigned int>(tavol::TransactionData::contractIdKey(), GMCLPROTO_CONTRACT_ID);
    unit.getHeader().setValue<bool>(tavol::TransactionData::encryptionKey(), encryption);
    auto& destinations = unit.getDestinations();
    // Cleared so that the unit goes to the given targets alone.
    destinations.clear();
    for (int target : targets) {
        destinations.insert(static_cast<unsigned int>(target));
    }
    // The unit is a local passed by address, so its pointer is valid only until this function
    // returns.
    connection->sendData(&unit);
}

tavol::Buffer& ProcedureSender::workBufferOf(tavol::Connection* connection)
{
    // Thrown inside sendProcedure's try block, so there a null connection ends as a log line and
    // does not reach the caller.
    if (connection == nullptr) {
        throw tavol::NullPointerException();
    }
    return connection->getSendWorkBuffer();
}

// exceptionName is the exception's message, or "unknown" when what was thrown is not a
// tavol::Exception.
void ProcedureSender::logFailure(const char* exceptionName, const char* logName)
{
    tavol::LoggingService::loggingEvent(tavol::Engine::TASK_ID_LOGGING_SERVICE, tavol::LoggingService::ERROR,
                                        "PROTOCOL SEND", "catch the exception %s in %s.", exceptionName,
                                        logName);
}

} // namespace GmClProto::runtime
