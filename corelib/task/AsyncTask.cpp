/*
 * Ties the thread's life to the task's steps: pre-start creates and resumes it, execute runs
 * onSync under the mutex that onRun also takes, and end stops it.
 */
#include "corelib/task/AsyncTask.h"

#include <mutex>

namespace tavol {

AsyncTask::AsyncTask(long long period, int priority) : m_threadPeriod(period), m_threadPriority(priority)
{
}

bool AsyncTask::onRun()
{
    std::lock_guard<foundation::Mutex> lock(m_taskMutex);
    return foundation::Thread::getState() != foundation::Thread::STATE_STOPPED;
}

void AsyncTask::onDestroy()
{
}

void AsyncTask::onPreStart()
{
    create(m_threadPeriod, m_threadPriority);
    resume();
}

int AsyncTask::onExecute()
{
    std::lock_guard<foundation::Mutex> lock(m_taskMutex);
    onSync();
    // Zero keeps the task in its executing state, so onSync runs again at the next due step.
    return 0;
}

int AsyncTask::onEnd()
{
    stop();
    return 1;
}

} // namespace tavol
