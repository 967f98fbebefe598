#pragma once

#include "corelib/memory/MemObject.h"
#include "corelib/net/ICheckpoint.h"

namespace tavol {

class Transporter;

// Frames a compressed batch for the stream: version 1, a 32-bit packet number counting from 1,
// the payload length in 7-bit groups (lowest first, every group but the last with bit 7 set)
// and the payload. Backward it takes one frame off the front of the receive buffer.
class Packetize : public ICheckpoint, public MemObject {
public:
    static constexpr unsigned char VERSION = 1;
    static constexpr unsigned int MAX_DECODED_GROUPS = 4;

    TransactionData* transferForward(TransactionData* unit) override;
    TransactionData* transferBackward(TransactionData* unit) override;

    // The size estimate of a queued unit: its payload plus 9.
    static unsigned int calcPacketizedSize(const TransactionData& unit);
    // Writes the length groups into out (room for five) and returns how many there are.
    static unsigned int encodeLength(unsigned int length, unsigned char* out);

    unsigned int getLastSentPacketNo() const { return m_lastSentPacketNo; }
    unsigned int getLastAcceptedPacketNo() const { return m_lastAcceptedPacketNo; }

private:
    Transporter& transporter() const;
    int ownerId() const;

    unsigned int m_lastSentPacketNo = 0;
    unsigned int m_lastAcceptedPacketNo = 0;
};

} // namespace tavol
