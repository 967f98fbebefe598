#pragma once

#include "corelib/buffer/TransactionData.h"
#include "corelib/message/Message.h"

namespace tavol {

// Carries one transaction unit between a connection's tasks and threads: kind 16 a unit to
// send, kind 17 a unit received.
class NetworkDataMessage : public Message {
public:
    NetworkDataMessage(int senderId, int receiverId, int type, const TransactionData& unit);
    // A unit with an empty payload of that capacity, filled in place by the receive path.
    NetworkDataMessage(int senderId, int receiverId, int type, unsigned int capacity);
    // A unit whose payload holds exactly these bytes.
    NetworkDataMessage(int senderId, int receiverId, int type, const unsigned char* bytes, unsigned int size);

    TransactionData& getData() { return m_data; }
    const TransactionData& getData() const { return m_data; }

protected:
    ~NetworkDataMessage() override;

private:
    TransactionData m_data;
};

} // namespace tavol
