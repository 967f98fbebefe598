#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/message/Message.h"
#include "corelib/object/SmartPtr.h"

#include <atomic>
#include <cstddef>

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

    using DelayedMessages = tavol::multiset<SmartPtr<Message>, EarlierDue>;
    using InOrderMessages = tavol::deque<SmartPtr<Message>>;

    long long getSchedulerTime();
    // Moves the earliest of the messages to the back of the ready queue.
    void takeEarliest(DelayedMessages& messages);
    // Under the mutex: the in-order run into the set.
    void mergeInOrderMessages();
    // Under the mutex, with the set empty: the due front of the in-order run into due.
    void takeDueInOrder(long long now, InOrderMessages& due);

    // The delayed messages are the set, then the in-order run: messages posted due no earlier
    // than every one before them (most are), kept in posting order without a node each.
    DelayedMessages m_delayedMessages;
    InOrderMessages m_inOrderMessages;
    tavol::queue<SmartPtr<Message>> m_readyMessages;
    Scheduler* m_pScheduler;
    // Guards m_delayedMessages, m_inOrderMessages and m_readyMessages.
    foundation::Mutex m_mutex;
    // The number of delayed messages as of its last change, read without the mutex so a pass
    // with nothing delayed does not contend with the posting threads for it.
    std::atomic<std::size_t> m_delayedCount{0};
};

} // namespace tavol
