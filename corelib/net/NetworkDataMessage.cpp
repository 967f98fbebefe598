#include "corelib/net/NetworkDataMessage.h"

namespace tavol {

NetworkDataMessage::NetworkDataMessage(int senderId, int receiverId, int type, const TransactionData& unit)
    : Message(senderId, receiverId, type), m_data(unit)
{
}

NetworkDataMessage::NetworkDataMessage(int senderId, int receiverId, int type, unsigned int capacity)
    : Message(senderId, receiverId, type), m_data(capacity)
{
}

NetworkDataMessage::NetworkDataMessage(int senderId, int receiverId, int type, const unsigned char* bytes,
                                       unsigned int size)
    : Message(senderId, receiverId, type), m_data(bytes, size)
{
}

NetworkDataMessage::~NetworkDataMessage() = default;

} // namespace tavol
