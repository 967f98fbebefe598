/*
 * Carries a sender, a receiver, a type number and two integer parameters from the posting code to
 * a task. MessageDispatcher sets the due time when the message is posted and uses the receiver id
 * to deliver it.
 */
#pragma once

#include "corelib/object/RefObject.h"

namespace tavol {

// A record addressed to a task id, due at a time on its scheduler's timer.
class Message : public RefObject {
public:
    enum Type {
        TYPE_NETWORK_SEND_DATA = 16,
        TYPE_NETWORK_RECEIVED_DATA = 17,
        TYPE_LOGGING = 256,
    };

    Message(int senderId, int receiverId, int type);

    int getSenderId() const { return m_senderId; }
    int getReceiverId() const { return m_receiverId; }
    int getType() const { return m_type; }
    void setSenderId(int senderId) { m_senderId = senderId; }
    void setReceiverId(int receiverId) { m_receiverId = receiverId; }
    void setType(int type) { m_type = type; }

    long long getParameter1() const { return m_parameter1; }
    long long getParameter2() const { return m_parameter2; }
    void setParameter1(long long value) { m_parameter1 = value; }
    void setParameter2(long long value) { m_parameter2 = value; }

    long long getDueTime() const { return m_dueTime; }
    // MessageDispatcher keeps waiting messages in order of this time, so changing it on a queued
    // message would break that order.
    void setDueTime(long long dueTime) { m_dueTime = dueTime; }

protected:
    // Protected, so outside code can neither delete a message nor place one on the stack.
    ~Message() override;

private:
    int m_senderId;
    int m_receiverId;
    int m_type;
    long long m_parameter1 = 0;
    long long m_parameter2 = 0;
    long long m_dueTime = 0;
};

} // namespace tavol
