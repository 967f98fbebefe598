/*
 * Stores a message's addressing and type; parameters and due time start at 0.
 */
#include "corelib/message/Message.h"

namespace tavol {

Message::Message(int senderId, int receiverId, int type)
    : m_senderId(senderId), m_receiverId(receiverId), m_type(type)
{
}

Message::~Message() = default;

} // namespace tavol
