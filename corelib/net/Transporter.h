#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/message/Message.h"
#include "corelib/net/Channel.h"
#include "corelib/net/ISocket.h"

#include <memory>

namespace tavol {

// The channel that owns a connection's socket and its byte buffers: units collected for the
// next frame (batch), framed bytes waiting for the socket (send) and bytes read but not yet
// parsed (receive).
class Transporter : public Channel {
public:
    Transporter();
    Transporter(unsigned int sendSize, unsigned int receiveSize);
    ~Transporter() override;

    TransactionData* onStartForward(TransactionData* unit) override { return unit; }
    TransactionData* onStartBackward(TransactionData* unit) override { return unit; }
    TransactionData* onEndForward(TransactionData*) override { return nullptr; }
    TransactionData* onEndBackward(TransactionData*) override { return nullptr; }

    // The send buffer holds the largest frame a full batch can make, so every batch is framed.
    void resizeBuffers(unsigned int sendSize, unsigned int receiveSize);

    foundation::ISocket* getSocket() const { return m_pSocket.get(); }
    void setSocket(std::unique_ptr<foundation::ISocket> socket);

    // Delivering thread: hands a unit to send to the network thread.
    void pushMessagePool(const SmartPtr<Message>& message);

    // Network thread: runs the queued units through the stages and flushes the batch.
    void checkExecuteForward();
    // Network thread: writes what the socket takes; returns 1.
    int send();
    // Network thread: reads and parses frames; 0 when the stream must be treated as broken.
    int receive();

    bool transmittedDataRemains();
    void updateLastSendTime();
    void updateLastReceiveTime();

    Buffer& getBatchBuffer() { return m_batchBuffer; }
    Buffer& getSendBuffer() { return m_sendBuffer; }
    Buffer& getReceiveBuffer() { return m_receiveBuffer; }
    foundation::Mutex& getSendMutex() { return m_sendMutex; }

    // The parser reads frames from this offset of the receive buffer; the parsed prefix is
    // dropped once per receive, so a read of many frames moves the rest down only once.
    unsigned int getReceiveOffset() const { return m_receiveOffset; }
    void consumeReceived(unsigned int size) { m_receiveOffset += size; }

    // Framed bytes that found no room in the send buffer; they go out, in order, as it drains.
    void queueWaitingFrame(tavol::vector<unsigned char>&& frame);
    bool hasWaitingFrames() const { return !m_waitingFrames.empty(); }

    unsigned int getPendingEstimate();
    unsigned int getBytesSent() const { return m_bytesSent; }
    unsigned int getBytesReceived() const { return m_bytesReceived; }
    unsigned long long getLastReceiveTime() const { return m_lastReceiveTime; }
    unsigned long long getLastSendTime() const { return m_lastSendTime; }
    void setLastReceiveTime(unsigned long long time) { m_lastReceiveTime = time; }

    // The size of the frame around a payload of that size.
    static unsigned int calcFrameSize(unsigned int payloadSize);
    // The largest payload a batch of that size can become.
    static unsigned int calcMaxPayloadSize(unsigned int batchSize);
    // Room for the largest frame a full batch makes; nothing for no batch.
    static unsigned int calcSendBufferSize(unsigned int batchSize);

private:
    int ownerId() const;
    void runWorkingList();
    void flushBatch();
    void moveWaitingFrames();
    bool readSocket(int& result);
    int parseFrames();
    void compactReceiveBuffer();

    std::unique_ptr<foundation::ISocket> m_pSocket;
    Buffer m_batchBuffer;
    Buffer m_sendBuffer;
    // Guards m_sendBuffer.
    foundation::Mutex m_sendMutex;
    Buffer m_receiveBuffer;
    unsigned int m_receiveOffset = 0;
    // Guards m_messagePool.
    foundation::Mutex m_poolMutex;
    tavol::vector<SmartPtr<Message>> m_messagePool;
    tavol::vector<SmartPtr<Message>> m_workingList;
    tavol::deque<tavol::vector<unsigned char>> m_waitingFrames;
    unsigned int m_pendingEstimate = 0;
    unsigned int m_bytesSent = 0;
    unsigned int m_bytesReceived = 0;
    unsigned long long m_lastReceiveTime = 0;
    unsigned long long m_lastSendTime = 0;
};

} // namespace tavol
