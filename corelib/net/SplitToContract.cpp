/*
 * Packs outgoing units into the transporter's shared batch buffer and unpacks received batches.
 * Forward, a unit is copied into the batch and the same object is then reused to carry a whole
 * batch onward, or nullptr is returned while the batch is still waiting. Backward, the batch is
 * walked from front to back and each piece is posted to the owner as a message, so the contracts
 * are not called from here.
 */
#include "corelib/net/SplitToContract.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/net/Transporter.h"
#include "corelib/property/Config.h"
#include "corelib/task/Engine.h"

#include <cstring>

namespace tavol {

namespace {

// Assembles the value lowest byte first whatever the host's byte order: 01 02 00 00 gives 513.
unsigned int readU32(const unsigned char* in)
{
    return static_cast<unsigned int>(in[0]) | (static_cast<unsigned int>(in[1]) << 8) |
           (static_cast<unsigned int>(in[2]) << 16) | (static_cast<unsigned int>(in[3]) << 24);
}

} // namespace

SplitToContract::SplitToContract() : m_minimumSizeKey("MinimumSizeOfTransmission")
{
}

TransactionData* SplitToContract::transferForward(TransactionData* unit)
{
    Buffer& batch = transporter().getBatchBuffer();
    const unsigned int payloadSize = unit->getPayload().getUsedSize();
    bool flushNow = false;
    if (payloadSize > 0) {
        // Computed in 64 bits so that a payload size near the 32-bit limit cannot wrap and pass
        // the checks. A payload of 92 bytes needs 100.
        const unsigned long long needed = static_cast<unsigned long long>(UNIT_HEADER_SIZE) + payloadSize;
        if (needed > batch.getCapacity()) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                         "SPLIT TO CONTRACT", "unit too large! [%d] size[%u]\n", ownerId(),
                                         payloadSize);
        } else if (needed > batch.getRemainSize()) {
            // The batch so far goes out first; the unit starts the next one.
            TransactionData earlier(0);
            // The old batch moves to a local unit first, because taking it straight into the
            // caller's unit would overwrite the payload still to be appended. With a capacity of
            // 1000 and 950 bytes held, a unit needing 100 sends the 950 onward and leaves 100 in
            // the batch.
            takeBatch(batch, earlier);
            append(batch, *unit);
            unit->getPayload().swap(earlier.getPayload());
            flushNow = true;
        } else {
            append(batch, *unit);
        }
    }
    if (flushNow) {
        return unit;
    }
    // A unit without payload adds nothing, but it can still push out a batch already held if it
    // carries the force flag.
    if (batch.getUsedSize() == 0) {
        return nullptr;
    }
    if (!unit->getHeader().getValue<bool>(TransactionData::forceSendKey()) &&
        !isBatchLargeEnough(batch.getUsedSize())) {
        return nullptr;
    }
    takeBatch(batch, *unit);
    return unit;
}

bool SplitToContract::isBatchLargeEnough(unsigned int batchSize) const
{
    const Channel* channel = getChannel();
    const SmartPtr<Config> config =
        channel->getOwner() != nullptr ? channel->getOwner()->findConfig() : nullptr;
    // Without an owner or a configuration there is no threshold, so whatever is held goes out at
    // once.
    if (!config) {
        return true;
    }
    return batchSize >= config->getValue<unsigned int>(m_minimumSizeKey);
}

void SplitToContract::append(Buffer& batch, TransactionData& unit)
{
    batch.push(unit.getHeader().getValue<unsigned int>(TransactionData::contractIdKey()));
    batch.push(unit.getPayload());
}

void SplitToContract::takeBatch(Buffer& batch, TransactionData& unit)
{
    Buffer& payload = unit.getPayload();
    // Only the used part is copied, since the storage can be longer than the bytes in use.
    payload.getStorage().assign(batch.getStorage().begin(), batch.getStorage().begin() + batch.getUsedSize());
    payload.setUsedSize(batch.getUsedSize());
    batch.setUsedSize(0);
}

TransactionData* SplitToContract::transferBackward(TransactionData* unit)
{
    const Buffer& payload = unit->getPayload();
    const unsigned char* bytes = payload.getStorage().data();
    const unsigned int size = payload.getUsedSize();
    unsigned int position = 0;
    // The position never passes the size, so the unsigned subtraction cannot wrap. For a single
    // unit of 3 bytes the size is 11: id at 0, length at 4, payload at 8, and the position ends at
    // 11.
    while (size - position > 4) {
        try {
            const unsigned int contractId = readU32(bytes + position);
            position += 4;
            if (size - position < 4) {
                throw BufferUsedSizeTooShortException();
            }
            const unsigned int length = readU32(bytes + position);
            position += 4;
            // Comparing the length with what is left avoids adding it to the position, which could
            // overflow for a huge received length.
            if (size - position < length) {
                throw BufferUsedSizeTooShortException();
            }
            postUnit(contractId, bytes + position, length);
            position += length;
        } catch (const Exception& exception) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                         "SPLIT TO CONTRACT", "dispatch message failed! [%d] Exp:%s\n",
                                         ownerId(), exception.getMessage());
            // The rest of the batch is given up at the first failure, but units posted before it
            // stay posted.
            return nullptr;
        } catch (...) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR,
                                         "SPLIT TO CONTRACT", "dispatch message failed! [%d]\n", ownerId());
            return nullptr;
        }
    }
    return unit;
}

void SplitToContract::postUnit(unsigned int contractId, const unsigned char* bytes, unsigned int length)
{
    IChannelOwner* owner = getChannel()->getOwner();
    if (owner == nullptr) {
        throw NullPointerException();
    }
    const int id = owner->getChannelOwnerId();
    auto* received = new NetworkDataMessage(id, id, Message::TYPE_NETWORK_RECEIVED_DATA, bytes, length);
    // The smart pointer takes hold before the calls that may throw; the raw pointer is kept for
    // access to the derived type.
    const SmartPtr<Message> message = received;
    received->getData().getHeader().setValue<unsigned int>(TransactionData::contractIdKey(), contractId);
    // A refused message becomes an exception, which transferBackward logs before it stops.
    if (!owner->postMessage(message)) {
        throw NullPointerException();
    }
}

Transporter& SplitToContract::transporter() const
{
    // The cast also yields null when the channel is of another kind, so this stage works only
    // inside a Transporter.
    auto* owner = dynamic_cast<Transporter*>(getChannel());
    if (owner == nullptr) {
        throw NullPointerException();
    }
    return *owner;
}

int SplitToContract::ownerId() const
{
    const Channel* channel = getChannel();
    return channel != nullptr && channel->getOwner() != nullptr ? channel->getOwner()->getChannelOwnerId()
                                                                : Task::INVALID_ID;
}

} // namespace tavol
