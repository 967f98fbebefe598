#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/message/Message.h"
#include "corelib/message/MessageDispatcher.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/IdGenerator.h"
#include "corelib/task/Task.h"
#include "corelib/task/Timer.h"

#include <memory>
#include <mutex>

namespace tavol {

// Steps its tasks at their intervals on its own timer and hands them the
// messages addressed to them. Adding, searching and posting may come from any
// thread; the steps run on the thread that calls update.
class Scheduler : public MemObject {
public:
    explicit Scheduler(unsigned int capacity);
    virtual ~Scheduler(); // NOLINT(bugprone-exception-escape): see the definition

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    virtual void update(unsigned long long period);

    bool add(int id, const SmartPtr<Task>& task, unsigned int interval);
    SmartPtr<Task> search(int id);
    template <class T> SmartPtr<T> search(int id);
    void remove(int id);
    void clear();
    void waitUntilAllTaskFinished();

    void adjustUpdateTime(unsigned long long period);
    void dischargeMessage();
    // Hands the task the messages waiting in its inbox now, on the calling thread, also once the
    // task has ended and left the scheduler: what an ended task was sent stays with it until its
    // owner asks for it.
    void dischargeMessage(const SmartPtr<Task>& task);
    void executeTasks();

    bool dispatchMsg(unsigned int delay, const SmartPtr<Message>& message);
    void appendToInbox(const SmartPtr<Task>& task, const SmartPtr<Message>& message);
    // Under the mutex, as search finds it: moves the message into the inbox of the unfinished
    // task under that id and returns true, or leaves the message and returns false.
    bool deliver(int receiverId, SmartPtr<Message>& message);

    const SmartPtr<Timer>& getTimer() const { return m_pTimer; }
    MessageDispatcher* getMessageDispatcher() const { return m_pDispatcher.get(); }
    IdGenerator<int>& getIdGenerator() { return m_idGenerator; }
    foundation::Mutex& getMutex() { return m_mutex; }
    unsigned int getTaskCount();

private:
    void removeFinishedTasks();
    // Takes the task out of the vector and the map; the caller releases it without the lock.
    SmartPtr<Task> takeTask(unsigned int index);
    void runStep(const SmartPtr<Task>& task);
    void handleMessages(const SmartPtr<Task>& task);
    // Under the mutex: no task has a message waiting, so a discharge pass has nothing to do.
    bool allInboxesEmpty() const;

    SmartPtr<Timer> m_pTimer;
    tavol::vector<SmartPtr<Task>> m_tasks;
    tavol::vector<SmartPtr<Task>> m_workingTasks;
    tavol::map<int, SmartPtr<Task>> m_taskMap;
    unsigned long long m_lastUpdateTime = 0;
    IdGenerator<int> m_idGenerator;
    // Guards the task lists, m_taskMap and m_idGenerator.
    foundation::Mutex m_mutex;
    std::unique_ptr<MessageDispatcher> m_pDispatcher;
};

template <class T> SmartPtr<T> Scheduler::search(int id)
{
    if (id == Task::INVALID_ID) {
        return SmartPtr<T>();
    }
    try {
        return dynamicCast<T>(search(id));
    } catch (const NullPointerException&) {
        return SmartPtr<T>();
    }
}

} // namespace tavol
