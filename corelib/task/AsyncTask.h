#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/foundation/Thread.h"
#include "corelib/task/Task.h"

namespace tavol {

// A task with a thread of its own. The scheduler's steps start and stop the
// thread and call onSync under the task mutex; the thread runs onRun. A subclass
// stops and joins the thread in its own destructor: the thread calls the
// subclass's operations, whose part is gone when this destructor runs.
class AsyncTask : public Task, public foundation::Thread {
public:
    AsyncTask(long long period, int priority);

    // Work shared with the thread, on the scheduler's thread.
    virtual void onSync() = 0;
    bool onCreate() override = 0;
    // A subclass does its thread-side work first and ends with this.
    bool onRun() override;
    void onDestroy() override;

    void onPreStart() override;
    int onExecute() override;
    int onEnd() override;

protected:
    ~AsyncTask() override;

    foundation::Mutex& getTaskMutex() { return m_taskMutex; }

private:
    // Held by onSync and by the thread's state check: what a subclass shares between them.
    foundation::Mutex m_taskMutex;
    long long m_threadPeriod;
    int m_threadPriority;
};

} // namespace tavol
