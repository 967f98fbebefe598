#include "corelib/net/Transporter.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/net/Packetize.h"
#include "corelib/task/Engine.h"

#include <snappy.h>

#include <cstring>
#include <mutex>

namespace tavol {

namespace {

const unsigned int FRAME_HEADER_SIZE = 5;
const unsigned int MAX_LENGTH_GROUPS = 5;

void logError(const char* tag, const char* format, int id)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, tag, format, id);
}

} // namespace

Transporter::Transporter() : Transporter(0, 0)
{
}

Transporter::Transporter(unsigned int sendSize, unsigned int receiveSize)
    : m_batchBuffer(sendSize), m_sendBuffer(calcSendBufferSize(sendSize)), m_receiveBuffer(receiveSize)
{
}

Transporter::~Transporter() = default;

void Transporter::resizeBuffers(unsigned int sendSize, unsigned int receiveSize)
{
    m_batchBuffer.resize(sendSize);
    {
        std::lock_guard<foundation::Mutex> lock(m_sendMutex);
        m_sendBuffer.resize(calcSendBufferSize(sendSize));
    }
    m_receiveBuffer.resize(receiveSize);
}

void Transporter::setSocket(std::unique_ptr<foundation::ISocket> socket)
{
    m_pSocket = std::move(socket);
}

void Transporter::pushMessagePool(const SmartPtr<Message>& message)
{
    std::lock_guard<foundation::Mutex> lock(m_poolMutex);
    m_messagePool.push_back(message);
    if (const auto* unit = dynamic_cast<const NetworkDataMessage*>(message.get())) {
        m_pendingEstimate += Packetize::calcPacketizedSize(unit->getData());
    }
}

unsigned int Transporter::getPendingEstimate()
{
    std::lock_guard<foundation::Mutex> lock(m_poolMutex);
    return m_pendingEstimate;
}

void Transporter::checkExecuteForward()
{
    {
        std::lock_guard<foundation::Mutex> lock(m_poolMutex);
        if (!m_messagePool.empty()) {
            m_workingList.swap(m_messagePool);
            m_messagePool.clear();
            m_pendingEstimate = 0;
        }
    }
    runWorkingList();
    m_workingList.clear();
    if (m_batchBuffer.getUsedSize() > 0) {
        flushBatch();
    }
}

void Transporter::runWorkingList()
{
    for (const SmartPtr<Message>& message : m_workingList) {
        try {
            auto* unit = dynamic_cast<NetworkDataMessage*>(message.get());
            if (unit == nullptr) {
                throw NullPointerException();
            }
            executeForward(&unit->getData());
        } catch (...) {
            logError("EXECUTEFORWARD", "failed! [%d]\n", ownerId());
        }
    }
}

void Transporter::flushBatch()
{
    try {
        TransactionData flush(0);
        flush.getHeader().setValue<bool>(TransactionData::forceSendKey(), true);
        executeForward(&flush);
    } catch (const Exception& exception) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "EXECUTEFORWARD",
                                     "failed! [%d] %s\n", ownerId(), exception.getMessage());
    } catch (...) {
        logError("EXECUTEFORWARD", "failed! [%d]\n", ownerId());
    }
}

int Transporter::send()
{
    std::lock_guard<foundation::Mutex> lock(m_sendMutex);
    moveWaitingFrames();
    if (m_sendBuffer.getUsedSize() == 0 || !m_pSocket) {
        return 1;
    }
    updateLastSendTime();
    try {
        const int sent = m_pSocket->send(m_sendBuffer.getStorage().data(), m_sendBuffer.getUsedSize());
        if (sent > 0) {
            m_bytesSent += static_cast<unsigned int>(sent);
            m_sendBuffer.removeFront(static_cast<unsigned int>(sent));
            moveWaitingFrames();
        }
    } catch (const foundation::SocketSendFailedException&) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "SEND",
                                     "failed! [%d], [%d]\n", ownerId(), m_pSocket->getLastError());
    } catch (...) {
        logError("SEND", "failed! [%d]\n", ownerId());
    }
    return 1;
}

void Transporter::queueWaitingFrame(tavol::vector<unsigned char>&& frame)
{
    m_waitingFrames.push_back(std::move(frame));
}

void Transporter::moveWaitingFrames()
{
    while (!m_waitingFrames.empty() && m_waitingFrames.front().size() <= m_sendBuffer.getRemainSize()) {
        const tavol::vector<unsigned char>& frame = m_waitingFrames.front();
        const unsigned int used = m_sendBuffer.getUsedSize();
        std::memcpy(m_sendBuffer.getStorage().data() + used, frame.data(), frame.size());
        m_sendBuffer.setUsedSize(used + static_cast<unsigned int>(frame.size()));
        m_waitingFrames.pop_front();
    }
}

int Transporter::receive()
{
    if (m_pSocket && m_pSocket->isRead()) {
        int result = 1;
        if (!readSocket(result)) {
            return result;
        }
    }
    const int result = parseFrames();
    compactReceiveBuffer();
    return result;
}

bool Transporter::readSocket(int& result)
{
    const unsigned int used = m_receiveBuffer.getUsedSize();
    if (used == m_receiveBuffer.getCapacity()) {
        result = 0;
        return false;
    }
    int received = 0;
    try {
        received = m_pSocket->receive(m_receiveBuffer.getStorage().data() + used,
                                      m_receiveBuffer.getCapacity() - used);
    } catch (const foundation::SocketReceiveFailedException&) {
        result = 0;
        return false;
    } catch (...) {
        logError("RECEIVE", "failed! [%d]\n", ownerId());
        result = 0;
        return false;
    }
    if (received == 0) {
        result = 0;
        return false;
    }
    if (received < 0) {
        result = 1;
        return false;
    }
    m_receiveBuffer.setUsedSize(used + static_cast<unsigned int>(received));
    m_bytesReceived += static_cast<unsigned int>(received);
    updateLastReceiveTime();
    return true;
}

int Transporter::parseFrames()
{
    TransactionData unit(0);
    while (m_receiveOffset < m_receiveBuffer.getUsedSize()) {
        try {
            executeBackward(&unit);
        } catch (const PacketizeIncompleteHeaderException&) {
            return 1;
        } catch (const PacketizeIncompletePayloadException&) {
            return 1;
        } catch (const Exception& exception) {
            // A frame that cannot be parsed never becomes parsable: the stream is broken.
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "RECEIVE",
                                         "executeBackward() failed! [%d] %s\n", ownerId(),
                                         exception.getMessage());
            return 0;
        } catch (...) {
            logError("RECEIVE", "executeBackward() failed! [%d]\n", ownerId());
            return 0;
        }
    }
    return 1;
}

void Transporter::compactReceiveBuffer()
{
    if (m_receiveOffset == 0) {
        return;
    }
    const unsigned int used = m_receiveBuffer.getUsedSize();
    const unsigned int offset = m_receiveOffset < used ? m_receiveOffset : used;
    unsigned char* storage = m_receiveBuffer.getStorage().data();
    std::memmove(storage, storage + offset, used - offset);
    m_receiveBuffer.setUsedSize(used - offset);
    m_receiveOffset = 0;
}

bool Transporter::transmittedDataRemains()
{
    {
        std::lock_guard<foundation::Mutex> lock(m_poolMutex);
        if (!m_messagePool.empty()) {
            return true;
        }
    }
    std::lock_guard<foundation::Mutex> lock(m_sendMutex);
    return m_batchBuffer.getUsedSize() > 0 || m_sendBuffer.getUsedSize() > 0 || !m_waitingFrames.empty();
}

void Transporter::updateLastSendTime()
{
    if (getOwner() != nullptr) {
        m_lastSendTime = getOwner()->getCurrentTime();
    }
}

void Transporter::updateLastReceiveTime()
{
    if (getOwner() != nullptr) {
        m_lastReceiveTime = getOwner()->getCurrentTime();
    }
}

unsigned int Transporter::calcFrameSize(unsigned int payloadSize)
{
    return FRAME_HEADER_SIZE + MAX_LENGTH_GROUPS + payloadSize;
}

unsigned int Transporter::calcMaxPayloadSize(unsigned int batchSize)
{
    return 1 + static_cast<unsigned int>(snappy::MaxCompressedLength(batchSize));
}

unsigned int Transporter::calcSendBufferSize(unsigned int batchSize)
{
    return batchSize == 0 ? 0 : calcFrameSize(calcMaxPayloadSize(batchSize));
}

int Transporter::ownerId() const
{
    return getOwner() != nullptr ? getOwner()->getChannelOwnerId() : Task::INVALID_ID;
}

} // namespace tavol
