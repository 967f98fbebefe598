#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/message/Message.h"
#include "corelib/object/SmartPtr.h"

namespace tavol {

class Scheduler;

// Keeps a scheduler's messages in due-time order (posting order among equal
// times) and moves the due ones into their receivers' inboxes.
class MessageDispatcher : public MemObject {
public:
    explicit MessageDispatcher(Scheduler* scheduler);
    virtual ~MessageDispatcher();

    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // Any thread. Due at the scheduler's time plus the delay.
    bool dispatchMsg(unsigned int delay, const SmartPtr<Message>& message);

    // The thread that pumps the scheduler.
    void dispatchDelayedMessages();

    unsigned int getDelayedMessageCount();

private:
    struct EarlierDue {
        bool operator()(const SmartPtr<Message>& left, const SmartPtr<Message>& right) const
        {
            return left.get()->getDueTime() < right.get()->getDueTime();
        }
    };

    long long getSchedulerTime();

    tavol::multiset<SmartPtr<Message>, EarlierDue> m_delayedMessages;
    tavol::queue<SmartPtr<Message>> m_readyMessages;
    Scheduler* m_pScheduler;
    // Guards m_delayedMessages and m_readyMessages.
    foundation::Mutex m_mutex;
};

} // namespace tavol
