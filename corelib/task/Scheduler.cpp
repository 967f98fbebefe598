/*
 * Runs tasks in passes: update paces itself, lets the dispatcher send delayed messages, hands out
 * waiting messages and then steps the tasks that are due. The vector of tasks sets the walking
 * order and the map finds a task by id; both change under one mutex. That mutex is locked again by
 * calls that already hold it, such as add calling search, so it has to be recursive. Messages are
 * handled with it held, while steps run without it on a copy of the list. A finished task stays
 * listed until a later pass takes it out.
 */
#include "corelib/task/Scheduler.h"

#include "corelib/foundation/Sleep.h"
#include "corelib/foundation/TimeUtil.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/task/Engine.h"

#include <exception>
#include <utility>

namespace tavol {

namespace {

// An exception out of a task's operation stops at the task: it is logged and
// the pass goes on with the next task.
template <class Action> void runGuarded(const char* tag, int taskId, Action action)
{
    try {
        action();
    } catch (const Exception& exception) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, tag,
                                     "catch the exception %s in task[%d].\n", exception.getMessage(), taskId);
    } catch (const std::exception& exception) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, tag,
                                     "catch the exception %s in task[%d].\n", exception.what(), taskId);
    } catch (...) {
        LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, tag,
                                     "catch an unknown exception in task[%d].\n", taskId);
    }
}

} // namespace

Scheduler::Scheduler(unsigned int capacity)
    : m_pTimer(new Timer()), m_pDispatcher(new MessageDispatcher(this))
{
    m_tasks.reserve(capacity);
    m_workingTasks.reserve(capacity);
}

// NOLINTNEXTLINE(bugprone-exception-escape): a task that throws while draining is a broken invariant.
Scheduler::~Scheduler()
{
    // Draining calls update, which uses the dispatcher, so the dispatcher may go only afterwards.
    waitUntilAllTaskFinished();
    m_pDispatcher.reset();
}

void Scheduler::update(unsigned long long period)
{
    adjustUpdateTime(period);
    m_pDispatcher->dispatchDelayedMessages();
    dischargeMessage();
    executeTasks();
}

bool Scheduler::add(int id, const SmartPtr<Task>& task, unsigned int interval)
{
    if (id == m_idGenerator.getInvalidValue()) {
        return false;
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    // A finished task that is still listed does not block its id: search reports it as absent, and
    // the new task then replaces its map entry.
    if (!search(id).isNull()) {
        return false;
    }
    Task& added = *task;
    added.m_id = id;
    added.m_state = Task::STATE_CREATED;
    added.m_interval = interval;
    // The first step waits a full interval: added at time 1000 with interval 16, the task is first
    // due at 1016.
    added.m_nextTime = static_cast<unsigned long long>(m_pTimer->getTime()) + interval;
    added.m_pScheduler = this;
    m_tasks.push_back(task);
    m_taskMap[id] = task;
    return true;
}

SmartPtr<Task> Scheduler::search(int id)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    auto found = m_taskMap.find(id);
    if (found == m_taskMap.end()) {
        return SmartPtr<Task>();
    }
    if (found->second->isFinished()) {
        return SmartPtr<Task>();
    }
    return found->second;
}

void Scheduler::remove(int id)
{
    // Released after the lock is dropped: a task's destructor may take locks that come before it.
    SmartPtr<Task> removed;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        for (unsigned int index = 0; index < m_tasks.size(); ++index) {
            if (m_tasks[index].get() != nullptr && m_tasks[index].get()->getId() == id) {
                removed = takeTask(index);
                break;
            }
        }
    }
}

SmartPtr<Task> Scheduler::takeTask(unsigned int index)
{
    // This reference keeps the task alive through both erasures, so its destructor cannot run in
    // here, where the callers hold the mutex.
    SmartPtr<Task> removed = m_tasks[index];
    m_tasks.erase(m_tasks.begin() + index);
    // A task added later under the same id keeps its entry.
    auto entry = m_taskMap.find(removed->getId());
    if (entry != m_taskMap.end() && entry->second == removed) {
        m_taskMap.erase(entry);
    }
    return removed;
}

void Scheduler::clear()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    for (SmartPtr<Task>& task : m_tasks) {
        if (!task->isFinished()) {
            // Only marks the task: its onEnd still has to run in a later step before it counts as
            // finished and is taken out.
            task->setTaskState(Task::STATE_ENDING);
        }
    }
}

void Scheduler::waitUntilAllTaskFinished()
{
    clear();
    // Needs at least two passes for an unfinished task: one whose step runs onEnd, and a later one
    // that removes it. The loop lasts as long as some onEnd keeps returning a code other than 1 or
    // 2.
    while (getTaskCount() != 0) {
        update(10);
    }
}

unsigned int Scheduler::getTaskCount()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return static_cast<unsigned int>(m_tasks.size());
}

void Scheduler::adjustUpdateTime(unsigned long long period)
{
    const unsigned long long now = static_cast<unsigned long long>(foundation::TimeUtil::getElapsedTime());
    // With the last update at 1000 and a period of 16, a call at 1010 sleeps 6 and records 1016,
    // the planned time, so oversleeping does not add up. A call at 1030 does not sleep and records
    // 1030, so missed periods are not made up.
    if (now - m_lastUpdateTime < period) {
        foundation::sleep(static_cast<long long>(m_lastUpdateTime + period - now));
        m_lastUpdateTime += period;
    } else {
        m_lastUpdateTime = now;
    }
}

void Scheduler::dischargeMessage()
{
    // Handlers may add or remove tasks, so the pass walks a copy, released after the lock is
    // dropped: it may hold the last reference to a task a handler removed.
    tavol::vector<SmartPtr<Task>> tasks;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        if (allInboxesEmpty()) {
            return;
        }
        tasks = m_tasks;
        for (const SmartPtr<Task>& task : tasks) {
            if (task.isNull()) {
                throw NullPointerException();
            }
            // The mutex stays held while the handlers run, so another thread that adds, searches
            // or posts waits until the pass is over.
            handleMessages(task);
        }
    }
}

void Scheduler::dischargeMessage(const SmartPtr<Task>& task)
{
    if (task.isNull()) {
        throw NullPointerException();
    }
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    handleMessages(task);
}

bool Scheduler::allInboxesEmpty() const
{
    for (const SmartPtr<Task>& task : m_tasks) {
        // A missing task is for the full pass to report.
        if (task.isNull() || !task->m_inbox.empty()) {
            return false;
        }
    }
    return true;
}

void Scheduler::handleMessages(const SmartPtr<Task>& task)
{
    tavol::vector<SmartPtr<Message>> inbox;
    // Messages the handlers post to this same task land in the swapped-in empty inbox and wait for
    // the next discharge, so the loop below walks a list that does not change.
    inbox.swap(task->m_inbox);
    for (const SmartPtr<Message>& message : inbox) {
        runGuarded("DISCHARGE_MESSAGE", task->getId(), [&] { task->onHandleMessage(message); });
    }
    // The emptied storage goes back, so the inbox keeps its room instead of growing anew.
    inbox.clear();
    // If a handler has posted to this task meanwhile, swapping would throw those messages away.
    if (task->m_inbox.empty()) {
        task->m_inbox.swap(inbox);
    }
}

void Scheduler::appendToInbox(const SmartPtr<Task>& task, const SmartPtr<Message>& message)
{
    // Unlike deliver, this checks neither the task's state nor its place in the list, so a
    // finished task can still collect messages.
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    task->m_inbox.push_back(message);
}

bool Scheduler::deliver(int receiverId, SmartPtr<Message>& message)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    const auto found = m_taskMap.find(receiverId);
    if (found == m_taskMap.end() || found->second->isFinished()) {
        return false;
    }
    found->second->m_inbox.push_back(std::move(message));
    return true;
}

bool Scheduler::dispatchMsg(unsigned int delay, const SmartPtr<Message>& message)
{
    return m_pDispatcher->dispatchMsg(delay, message);
}

void Scheduler::removeFinishedTasks()
{
    // Released after the lock is dropped: a task's destructor may take locks that come before it.
    tavol::vector<SmartPtr<Task>> finished;
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        unsigned int index = 0;
        while (index < m_tasks.size()) {
            if (m_tasks[index].get() != nullptr && m_tasks[index].get()->isFinished()) {
                finished.push_back(takeTask(index));
                // Erasing moved the later tasks down by one; starting over makes sure none is
                // skipped.
                index = 0;
            } else {
                ++index;
            }
        }
    }
}

void Scheduler::runStep(const SmartPtr<Task>& task)
{
    const unsigned long long now = static_cast<unsigned long long>(m_pTimer->getTime());
    if (now < task->m_nextTime) {
        return;
    }
    runGuarded("EXECUTE_TASKS", task->getId(), [&] { task->step(); });
    // Counted from the time of this run, not from when it was due: due at 1000, run at 1007 with
    // interval 16, the next is 1023. It is also reached after a step that threw, so a failing task
    // keeps its interval.
    task->m_nextTime = now + task->m_interval;
}

void Scheduler::executeTasks()
{
    if (m_pTimer.isNull()) {
        throw NullPointerException();
    }
    m_pTimer->update();
    removeFinishedTasks();
    {
        std::lock_guard<foundation::Mutex> lock(m_mutex);
        // Steps may add or remove tasks without disturbing the walk. A task added during the pass
        // waits for the next one, and a task removed during it is kept alive by this copy and may
        // still be stepped.
        m_workingTasks = m_tasks;
    }
    for (const SmartPtr<Task>& task : m_workingTasks) {
        runStep(task);
    }
    // Left in place, these references would be dropped by the next pass's assignment, which runs
    // under the mutex and could destroy tasks there.
    m_workingTasks.clear();
}

} // namespace tavol
