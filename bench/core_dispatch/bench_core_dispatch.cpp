// Hand-off of messages from a posting thread to the thread that pumps a
// scheduler, against a plain mutex-guarded deque carrying the same messages. One poster thread
// lives through each benchmark, so that an iteration is the hand-off of a batch and not the start
// of a thread.

#include "corelib/message/Message.h"
#include "corelib/message/MessageDispatcher.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Scheduler.h"
#include "corelib/task/Task.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using tavol::Message;
using tavol::SmartPtr;

// Times the hand-off of message batches between two threads, once through a scheduler and its
// dispatcher and once through a deque under a mutex. In both benchmarks the benchmark thread asks
// a BatchPoster for a batch, then keeps draining until its running count of received messages
// reaches that iteration's target. The poster runs a callback once per message on its own thread,
// and that callback holds references to the benchmark's locals. The poster is therefore declared
// after them, so that its thread is joined before they are destroyed.
class CountingTask : public tavol::Task {
public:
    void onPreStart() override {}
    int onStart() override { return 1; }
    int onExecute() override { return 0; }
    int onEnd() override { return 1; }
    void onHandleMessage(const SmartPtr<Message>& message) override { ++received; }

    long long received = 0;
};

// Posts a batch on its own thread each time it is asked; a new batch waits for the last one.
class BatchPoster {
public:
    explicit BatchPoster(std::function<void()> postOne)
        : m_postOne(std::move(postOne)), m_thread([this] { run(); })
    {
    }
    ~BatchPoster()
    {
        // Goes through the same slot as a batch, so a batch still being posted is finished before
        // the thread sees the stop value. Without it the join would wait forever.
        post(kStop);
        m_thread.join();
    }
    BatchPoster(const BatchPoster&) = delete;
    BatchPoster& operator=(const BatchPoster&) = delete;

    void post(int batch)
    {
        int idle = 0;
        // Succeeds only when the slot holds 0, so an unfinished batch is not overwritten. A failed
        // exchange writes the value it found into idle, say 100, and the next try would then
        // replace that running batch unless idle were set back to 0.
        while (!m_pending.compare_exchange_weak(idle, batch, std::memory_order_acq_rel)) {
            idle = 0;
            std::this_thread::yield();
        }
    }

private:
    static constexpr int kStop = -1;

    void run()
    {
        for (;;) {
            const int batch = m_pending.load(std::memory_order_acquire);
            if (batch == kStop) {
                return;
            }
            if (batch == 0) {
                std::this_thread::yield();
                continue;
            }
            for (int index = 0; index < batch; ++index) {
                m_postOne();
            }
            // Stored after the last message of the batch, which is what lets a waiting post() go
            // on.
            m_pending.store(0, std::memory_order_release);
        }
    }

    std::function<void()> m_postOne;
    std::atomic<int> m_pending{0};
    // Declared last because members are initialised in this order: run() may start at once and
    // reads both the callback and the slot.
    std::thread m_thread;
};

void BM_DispatcherHandoff(benchmark::State& state)
{
    const int batch = static_cast<int>(state.range(0));
    tavol::Scheduler scheduler(4);
    SmartPtr<CountingTask> task(new CountingTask());
    scheduler.add(101, task, 0);
    BatchPoster poster([&scheduler] { scheduler.dispatchMsg(0, SmartPtr<Message>(new Message(0, 101, 1))); });
    for (auto _ : state) {
        // The count runs on across iterations: with batches of 100, the third starts at 200 and
        // waits for 300.
        const long long target = task->received + batch;
        poster.post(batch);
        while (task->received < target) {
            scheduler.getMessageDispatcher()->dispatchDelayedMessages();
            scheduler.dischargeMessage();
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_MutexDequeHandoff(benchmark::State& state)
{
    const int batch = static_cast<int>(state.range(0));
    // Guards queue.
    std::mutex mutex;
    std::deque<SmartPtr<Message>> queue;
    long long received = 0;
    BatchPoster poster([&] {
        SmartPtr<Message> message(new Message(0, 101, 1));
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(message);
    });
    for (auto _ : state) {
        const long long target = received + batch;
        poster.post(batch);
        while (received < target) {
            std::deque<SmartPtr<Message>> taken;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Takes the whole queue in one swap, so the poster is locked out only briefly and
                // the messages are counted and released outside the lock.
                taken.swap(queue);
            }
            for (const SmartPtr<Message>& message : taken) {
                benchmark::DoNotOptimize(message.get());
                ++received;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

BENCHMARK(BM_DispatcherHandoff)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime();
BENCHMARK(BM_MutexDequeHandoff)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
