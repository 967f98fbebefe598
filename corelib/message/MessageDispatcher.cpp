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
    message->setDueTime(now + static_cast<long long>(delay));
    // Most messages are due no earlier than every one waiting: the hint makes their insertion
    // constant time, and it lands after equal due times exactly as a plain insertion does.
    m_delayedMessages.insert(m_delayedMessages.end(), message);
    m_delayedCount.store(m_delayedMessages.size(), std::memory_order_release);
    return true;
}

void MessageDispatcher::dispatchDelayedMessages()
{
    if (m_delayedCount.load(std::memory_order_acquire) == 0 && m_readyMessages.empty()) {
        // Nothing to move; the timer is still required, as when the set is looked at.
        static_cast<void>(getSchedulerTime());
        return;
    }
    // Messages that are all due leave the set at once and are queued after the mutex is
    // released, so posting threads wait for one swap rather than for every message.
    DelayedMessages allDue;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        const long long now = getSchedulerTime();
        if (!m_delayedMessages.empty() && m_delayedMessages.rbegin()->get()->getDueTime() <= now) {
            allDue.swap(m_delayedMessages);
        }
        while (!m_delayedMessages.empty() && m_delayedMessages.begin()->get()->getDueTime() <= now) {
            takeEarliest(m_delayedMessages);
        }
        m_delayedCount.store(m_delayedMessages.size(), std::memory_order_release);
    }
    while (!allDue.empty()) {
        takeEarliest(allDue);
    }
    while (!m_readyMessages.empty()) {
        const SmartPtr<Message> message = std::move(m_readyMessages.front());
        m_readyMessages.pop();
        SmartPtr<Task> receiver = m_pScheduler->search(message->getReceiverId());
        if (receiver.isNull()) {
            LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::INFO,
                                         "DISPATCH_DELAYED_MESSAGES",
                                         "can't find receiver! messeage type[%d]\n", message->getType());
        } else {
            m_pScheduler->appendToInbox(receiver, message);
        }
    }
}

void MessageDispatcher::takeEarliest(DelayedMessages& messages)
{
    // Moved, not copied: the reference changes hands without touching the count.
    m_readyMessages.push(std::move(messages.extract(messages.begin()).value()));
}

unsigned int MessageDispatcher::getDelayedMessageCount()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return static_cast<unsigned int>(m_delayedMessages.size());
}

} // namespace tavol
