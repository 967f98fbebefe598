/*
 * Links a connection's owner to its contracts: a forward unit goes to the owner to be dispatched,
 * and a backward unit goes to the contract its header names. Both directions need an owner and
 * throw when none is set.
 */
#include "corelib/net/Serializer.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/Contract.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/task/Engine.h"

namespace tavol {

TransactionData* Serializer::onEndForward(TransactionData* unit)
{
    if (getOwner() == nullptr) {
        throw NullPointerException();
    }
    getOwner()->dispatchSendDataMessage(unit);
    return unit;
}

TransactionData* Serializer::onEndBackward(TransactionData* unit)
{
    if (getOwner() == nullptr) {
        throw NullPointerException();
    }
    const unsigned int contractId =
        unit->getHeader().getValue<unsigned int>(TransactionData::contractIdKey());
    Contract* contract = getOwner()->searchContract(contractId);
    // The id comes from the received data, so no contract may match. The unit is then logged and
    // dropped, and nullptr is returned in its place.
    if (contract == nullptr) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "SERIALIZER",
                                     "not found contract! [%d] [%d]\n", getOwner()->getChannelOwnerId(),
                                     static_cast<int>(contractId));
        return nullptr;
    }
    contract->receiveSendDataMessage(*unit);
    return unit;
}

} // namespace tavol
