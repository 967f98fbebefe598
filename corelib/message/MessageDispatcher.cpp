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
    m_delayedMessages.insert(message);
    return true;
}

void MessageDispatcher::dispatchDelayedMessages()
{
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        const long long now = getSchedulerTime();
        while (!m_delayedMessages.empty() && m_delayedMessages.begin()->get()->getDueTime() <= now) {
            // Moved, not copied: the reference changes hands without touching the count.
            m_readyMessages.push(std::move(m_delayedMessages.extract(m_delayedMessages.begin()).value()));
        }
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

unsigned int MessageDispatcher::getDelayedMessageCount()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return static_cast<unsigned int>(m_delayedMessages.size());
}

} // namespace tavol
