#include "corelib/foundation/Thread.h"

#include "corelib/foundation/Sleep.h"
#include "corelib/foundation/TimeUtil.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/task/Engine.h"

#include <sched.h>

namespace tavol {
namespace foundation {

namespace {

thread_local Thread* t_currentThread = nullptr;

void reportRefusedRealTimeScheduling(int priority)
{
    static std::atomic<bool> reported{false};
    if (reported.exchange(true)) {
        return;
    }
    LoggingService::loggingEvent(
        Engine::TASK_ID_LOGGING_SERVICE, LoggingService::WARN, "THREAD",
        "round-robin scheduling with priority %d refused, running at normal priority.\n", priority);
}

} // namespace

Thread::Thread() = default;

Thread::~Thread()
{
    m_state = STATE_STOPPED;
    waitUntilEnding();
}

bool Thread::onCreate()
{
    return true;
}

bool Thread::onRun()
{
    return m_state != STATE_STOPPED;
}

void Thread::onDestroy()
{
}

bool Thread::create(long long period, int priority)
{
    m_period = period;
    m_stopRequested = false;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, &Thread::threadProcedure, this) != 0) {
        return false;
    }
    m_thread = thread;
    m_hasThread = true;
    sched_param parameter{};
    parameter.sched_priority = priority;
    if (pthread_setschedparam(thread, SCHED_RR, &parameter) != 0) {
        reportRefusedRealTimeScheduling(priority);
    }
    markRunning();
    return true;
}

void Thread::resume()
{
    m_state = STATE_RUNNING;
}

void Thread::suspend()
{
    m_state = STATE_SUSPENDED;
}

void Thread::stop()
{
    m_stopRequested = true;
    m_state = STATE_STOPPED;
}

void Thread::waitUntilEnding()
{
    if (m_state == STATE_CLOSED) {
        return;
    }
    join();
}

int Thread::setIdealProcessor(int processor) const
{
    return 0;
}

void Thread::adjustRunTime()
{
    const long long now = TimeUtil::getElapsedTime();
    if (now - m_cycleTime >= m_period) {
        m_cycleTime = now;
        return;
    }
    sleep(m_cycleTime + m_period - now);
    m_cycleTime += m_period;
}

int Thread::getState() const
{
    return m_state;
}

void Thread::initialize()
{
    markRunning();
}

void Thread::markRunning()
{
    // Written first and the request read after: a stop() in between either comes later in the
    // order of the two atomics, and its STOPPED lands on top, or is seen here. A test of the request
    // before the write could let the write cover a stop made meanwhile, and the loop would not end.
    m_state = STATE_RUNNING;
    if (m_stopRequested) {
        m_state = STATE_STOPPED;
    }
}

void Thread::finalize()
{
    if (m_state == STATE_CLOSED || t_currentThread == this) {
        return;
    }
    join();
}

void* Thread::threadProcedure(void* argument)
{
    Thread* thread = static_cast<Thread*>(argument);
    t_currentThread = thread;
    thread->run();
    t_currentThread = nullptr;
    return nullptr;
}

void Thread::run()
{
    initialize();
    if (onCreate()) {
        while (m_state == STATE_SUSPENDED || onRun()) {
            adjustRunTime();
        }
    }
    onDestroy();
    finalize();
}

void Thread::join()
{
    if (!m_hasThread || t_currentThread == this) {
        return;
    }
    if (pthread_join(m_thread, nullptr) == 0) {
        m_hasThread = false;
        m_state = STATE_CLOSED;
    }
}

} // namespace foundation
} // namespace tavol
