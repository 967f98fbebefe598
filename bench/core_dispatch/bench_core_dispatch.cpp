// Hand-off of messages from a posting thread to the thread that pumps a
// scheduler, against a plain mutex-guarded deque carrying the same messages.

#include "corelib/message/Message.h"
#include "corelib/message/MessageDispatcher.h"
#include "corelib/object/SmartPtr.h"
#include "corelib/task/Scheduler.h"
#include "corelib/task/Task.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using tavol::Message;
using tavol::SmartPtr;

class CountingTask : public tavol::Task {
public:
    void onPreStart() override {}
    int onStart() override { return 1; }
    int onExecute() override { return 0; }
    int onEnd() override { return 1; }
    void onHandleMessage(const SmartPtr<Message>& message) override { ++received; }

    long long received = 0;
};

void BM_DispatcherHandoff(benchmark::State& state)
{
    const int batch = static_cast<int>(state.range(0));
    tavol::Scheduler scheduler(4);
    SmartPtr<CountingTask> task(new CountingTask());
    scheduler.add(101, task, 0);
    for (auto _ : state) {
        const long long target = task->received + batch;
        std::thread poster([&] {
            for (int index = 0; index < batch; ++index) {
                scheduler.dispatchMsg(0, SmartPtr<Message>(new Message(0, 101, 1)));
            }
        });
        while (task->received < target) {
            scheduler.getMessageDispatcher()->dispatchDelayedMessages();
            scheduler.dischargeMessage();
        }
        poster.join();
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
    for (auto _ : state) {
        const long long target = received + batch;
        std::thread poster([&] {
            for (int index = 0; index < batch; ++index) {
                SmartPtr<Message> message(new Message(0, 101, 1));
                std::lock_guard<std::mutex> lock(mutex);
                queue.push_back(message);
            }
        });
        while (received < target) {
            std::deque<SmartPtr<Message>> taken;
            {
                std::lock_guard<std::mutex> lock(mutex);
                taken.swap(queue);
            }
            for (const SmartPtr<Message>& message : taken) {
                benchmark::DoNotOptimize(message.get());
                ++received;
            }
        }
        poster.join();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

BENCHMARK(BM_DispatcherHandoff)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime();
BENCHMARK(BM_MutexDequeHandoff)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
