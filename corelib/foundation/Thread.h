#pragma once

#include "corelib/foundation/IThread.h"

#include <atomic>
#include <pthread.h>

namespace tavol {
namespace foundation {

// A POSIX thread that runs onRun once per period. Stopping is cooperative:
// the loop ends at its next test of the state.
class Thread : public IThread {
public:
    enum ThreadState {
        STATE_SUSPENDED = 0,
        STATE_RUNNING = 1,
        STATE_STOPPED = 2,
        STATE_CLOSED = 3,
    };

    Thread();
    virtual ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool onCreate() override;
    bool onRun() override;
    void onDestroy() override;
    bool create(long long period, int priority) override;
    void resume() override;
    void suspend() override;
    void stop() override;
    void waitUntilEnding() override;
    int setIdealProcessor(int processor) const override;
    void adjustRunTime() override;
    int getState() const override;
    void initialize() override;
    void finalize() override;

protected:
    long long getCycleTime() const { return m_cycleTime; }
    long long getPeriod() const { return m_period; }

private:
    // Running, unless a stop was asked for.
    void markRunning();
    static void* threadProcedure(void* argument);
    void run();
    void join();

    pthread_t m_thread{};
    long long m_cycleTime = 0;
    long long m_period = 0;
    std::atomic<int> m_state{STATE_STOPPED};
    // Set by stop() so that the new thread's own initialize() cannot undo a
    // stop that came before the thread got going.
    std::atomic<bool> m_stopRequested{false};
    bool m_hasThread = false;
};

} // namespace foundation
} // namespace tavol
