#include "corelib/message/MessageDispatcher.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"

#include <mutex>
#include <utility>

namespace tavol {

MessageDispatcher::MessageDispatcher(Scheduler* scheduler) : m_pScheduler(scheduler)
{
}

MessageDispatcher::~MessageDispatcher() = default;

long long MessageDispatcher::getSchedulerTime()
{
    if (m_pScheduler == nullptr) {
        throw NullPointerException();
    }
    return m_pScheduler->getTimer()->getTime();
}

bool MessageDispatcher::dispatchMsg(unsigned int delay, const SmartPtr<Message>& message)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const long long now = getSchedulerTime();
    if (message.isNull()) {
        throw NullPointerException();
    }
    const long long due = now + static_cast<long long>(delay);
    message->setDueTime(due);
    const bool inOrder =
        m_inOrderMessages.empty()
            ? m_delayedMessages.empty() || m_delayedMessages.rbegin()->get()->getDueTime() <= due
            : m_inOrderMessages.back().get()->getDueTime() <= due;
    if (inOrder) {
        m_inOrderMessages.push_back(message);
    } else {
        // Out of order: the run joins the set first, so the set alone keeps the order.
        mergeInOrderMessages();
        m_delayedMessages.insert(message);
    }
    m_delayedCount.store(m_delayedMessages.size() + m_inOrderMessages.size(), std::memory_order_release);
    return true;
}

void MessageDispatcher::mergeInOrderMessages()
{
    // Each is due no earlier than all in the set: the end is its place, after equal due times.
    for (SmartPtr<Message>& message : m_inOrderMessages) {
        m_delayedMessages.insert(m_delayedMessages.end(), std::move(message));
    }
    m_inOrderMessages.clear();
}

void MessageDispatcher::dispatchDelayedMessages()
{
    if (m_delayedCount.load(std::memory_order_acquire) == 0 && m_readyMessages.empty()) {
        // Nothing to move; the timer is still required, as when the set is looked at.
        static_cast<void>(getSchedulerTime());
        return;
    }
    // Messages that are all due leave at once and are queued after the mutex is released, so
    // posting threads wait for a swap rather than for every message. The set's messages come
    // before the in-order run's, which are only reached once the set is empty.
    DelayedMessages allDue;
    InOrderMessages inOrderDue;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        const long long now = getSchedulerTime();
        if (!m_delayedMessages.empty() && m_delayedMessages.rbegin()->get()->getDueTime() <= now) {
            allDue.swap(m_delayedMessages);
        }
        while (!m_delayedMessages.empty() && m_delayedMessages.begin()->get()->getDueTime() <= now) {
            takeEarliest(m_delayedMessages);
        }
        if (m_delayedMessages.empty()) {
            takeDueInOrder(now, inOrderDue);
        }
        m_delayedCount.store(m_delayedMessages.size() + m_inOrderMessages.size(), std::memory_order_release);
    }
    while (!allDue.empty()) {
        takeEarliest(allDue);
    }
    for (SmartPtr<Message>& message : inOrderDue) {
        m_readyMessages.push(std::move(message));
    }
    while (!m_readyMessages.empty()) {
        // The front leaves the queue only once it is handled: a lookup that raises keeps it there.
        SmartPtr<Message>& message = m_readyMessages.front();
        const int type = message->getType();
        if (!m_pScheduler->deliver(message->getReceiverId(), message)) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO,
                                         "DISPATCH_DELAYED_MESSAGES",
                                         "can't find receiver! messeage type[%d]\n", type);
        }
        m_readyMessages.pop();
    }
}

void MessageDispatcher::takeEarliest(DelayedMessages& messages)
{
    // Moved, not copied: the reference changes hands without touching the count.
    m_readyMessages.push(std::move(messages.extract(messages.begin()).value()));
}

void MessageDispatcher::takeDueInOrder(long long now, InOrderMessages& due)
{
    if (!m_inOrderMessages.empty() && m_inOrderMessages.back().get()->getDueTime() <= now) {
        due.swap(m_inOrderMessages);
        return;
    }
    while (!m_inOrderMessages.empty() && m_inOrderMessages.front().get()->getDueTime() <= now) {
        due.push_back(std::move(m_inOrderMessages.front()));
        m_inOrderMessages.pop_front();
    }
}

unsigned int MessageDispatcher::getDelayedMessageCount()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return static_cast<unsigned int>(m_delayedMessages.size() + m_inOrderMessages.size());
}

} // namespace tavol
