#include "corelib/net/Packetize.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/Transporter.h"
#include "corelib/task/Engine.h"

#include <cstring>
#include <mutex>

namespace tavol {

namespace {

const unsigned int NUMBER_OFFSET = 1;
const unsigned int LENGTH_OFFSET = 5;
const unsigned int MIN_HEADER_SIZE = 6;
const unsigned int LENGTH_ROOM = 5;

void writeU32(unsigned char* out, unsigned int value)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

unsigned int readU32(const unsigned char* in)
{
    return static_cast<unsigned int>(in[0]) | (static_cast<unsigned int>(in[1]) << 8) |
           (static_cast<unsigned int>(in[2]) << 16) | (static_cast<unsigned int>(in[3]) << 24);
}

} // namespace

unsigned int Packetize::calcPacketizedSize(const TransactionData& unit)
{
    return unit.getPayload().getUsedSize() + 9;
}

unsigned int Packetize::encodeLength(unsigned int length, unsigned char* out)
{
    unsigned int count = 0;
    do {
        unsigned char group = length & 0x7f;
        length >>= 7;
        if (length != 0) {
            group |= 0x80;
        }
        out[count++] = group;
    } while (length != 0);
    return count;
}

TransactionData* Packetize::transferForward(TransactionData* unit)
{
    Transporter& owner = transporter();
    const Buffer& payload = unit->getPayload();
    const unsigned int payloadSize = payload.getUsedSize();
    unsigned char header[LENGTH_OFFSET + LENGTH_ROOM];
    header[0] = VERSION;
    std::lock_guard<foundation::Mutex> lock(owner.getSendMutex());
    writeU32(header + NUMBER_OFFSET, ++m_lastSentPacketNo);
    const unsigned int headerSize = LENGTH_OFFSET + encodeLength(payloadSize, header + LENGTH_OFFSET);
    const unsigned long long frameSize = static_cast<unsigned long long>(headerSize) + payloadSize;
    Buffer& sendBuffer = owner.getSendBuffer();
    if (frameSize > sendBuffer.getCapacity()) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "PACKETIZE",
                                     "send exception! [%d]\n", ownerId());
        return nullptr;
    }
    // A frame that finds no room waits, behind any earlier waiting frame, for the socket to drain.
    const bool fits = !owner.hasWaitingFrames() && frameSize <= sendBuffer.getRemainSize() &&
                      LENGTH_OFFSET + LENGTH_ROOM <= sendBuffer.getRemainSize();
    tavol::vector<unsigned char> waiting;
    unsigned char* out = nullptr;
    if (fits) {
        out = sendBuffer.getStorage().data() + sendBuffer.getUsedSize();
    } else {
        waiting.resize(static_cast<size_t>(frameSize));
        out = waiting.data();
    }
    std::memcpy(out, header, headerSize);
    if (payloadSize > 0) {
        std::memcpy(out + headerSize, payload.getStorage().data(), payloadSize);
    }
    if (fits) {
        sendBuffer.setUsedSize(sendBuffer.getUsedSize() + static_cast<unsigned int>(frameSize));
    } else {
        owner.queueWaitingFrame(std::move(waiting));
    }
    return nullptr;
}

TransactionData* Packetize::transferBackward(TransactionData* unit)
{
    Transporter& owner = transporter();
    Buffer& received = owner.getReceiveBuffer();
    const unsigned int offset = owner.getReceiveOffset();
    const unsigned int available = received.getUsedSize() - offset;
    if (available < MIN_HEADER_SIZE) {
        throw PacketizeIncompleteHeaderException();
    }
    const unsigned char* frame = received.getStorage().data() + offset;
    const unsigned int packetNo = readU32(frame + NUMBER_OFFSET);
    if (packetNo <= m_lastAcceptedPacketNo) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "PACKETIZE",
                                     "received same packet twice.[%d] packet no[%d]\n", ownerId(),
                                     static_cast<int>(packetNo));
        throw PacketizeHeaderParseException();
    }
    unsigned int length = 0;
    unsigned int position = LENGTH_OFFSET;
    for (unsigned int group = 0;; ++group) {
        if (position >= available) {
            throw PacketizeIncompletePayloadException();
        }
        const unsigned char byte = frame[position++];
        length |= static_cast<unsigned int>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) {
            break;
        }
        if (group + 1 == MAX_DECODED_GROUPS) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "PACKETIZE",
                                         "read length failed! [%d]\n", ownerId());
            throw PacketizeHeaderParseException();
        }
    }
    // Checked as soon as it is known: a frame longer than the buffer could never complete.
    const unsigned long long frameSize = static_cast<unsigned long long>(position) + length;
    if (frameSize > received.getCapacity()) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "PACKETIZE",
                                     "payload size too long! [%d] length[%u]\n", ownerId(), length);
        throw PacketizePayloadSizeTooLongException();
    }
    if (frameSize > available) {
        throw PacketizeIncompletePayloadException();
    }
    m_lastAcceptedPacketNo = packetNo;
    Buffer& payload = unit->getPayload();
    payload.getStorage().assign(frame + position, frame + frameSize);
    payload.setUsedSize(length);
    owner.consumeReceived(static_cast<unsigned int>(frameSize));
    return unit;
}

Transporter& Packetize::transporter() const
{
    auto* owner = dynamic_cast<Transporter*>(getChannel());
    if (owner == nullptr) {
        throw NullPointerException();
    }
    return *owner;
}

int Packetize::ownerId() const
{
    const Channel* channel = getChannel();
    return channel != nullptr && channel->getOwner() != nullptr ? channel->getOwner()->getChannelOwnerId()
                                                                : Task::INVALID_ID;
}

} // namespace tavol
