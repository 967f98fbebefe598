#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/foundation/Thread.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Task.h"

#include <type_traits>
#include <utility>

namespace tavol {

// A task with a thread of its own. The scheduler's steps start and stop the
// thread and call onSync under the task mutex; the thread runs onRun. The
// thread calls the subclass's operations, so it has to end before the
// subclass's part is destroyed: a kind of task is made only by `make`, whose
// most-derived part stops and joins the thread first. Kinds keep their
// constructors protected, which `make` checks.
class AsyncTask : public Task, public foundation::Thread {
public:
    template <class Kind, class... Args> static SmartPtr<Kind> make(Args&&... args);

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
    AsyncTask(long long period, int priority);
    ~AsyncTask() override = default;

    foundation::Mutex& getTaskMutex() { return m_taskMutex; }

private:
    template <class Kind> class StoppingFirst;

    // Held by onSync and by the thread's state check: what a subclass shares between them.
    foundation::Mutex m_taskMutex;
    long long m_threadPeriod;
    int m_threadPriority;
};

// A kind that brings two MemObject bases and routes its own allocation (NetworkService) brings the
// warning it silences for itself here too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winaccessible-base"

// The kind as `make` makes it: its destruction stops and joins the thread
// while the kind is still whole.
template <class Kind> class AsyncTask::StoppingFirst final : public Kind {
public:
    template <class... Args> explicit StoppingFirst(Args&&... args) : Kind(std::forward<Args>(args)...) {}

private:
    ~StoppingFirst() override
    {
        this->stop();
        this->waitUntilEnding();
    }
};

#pragma GCC diagnostic pop

template <class Kind, class... Args> SmartPtr<Kind> AsyncTask::make(Args&&... args)
{
    static_assert(std::is_base_of_v<AsyncTask, Kind>, "make makes kinds of AsyncTask");
    static_assert(!std::is_constructible_v<Kind, Args&&...>,
                  "a kind of AsyncTask keeps its constructors protected, so that only make makes it");
    return SmartPtr<Kind>(new StoppingFirst<Kind>(std::forward<Args>(args)...));
}

} // namespace tavol
