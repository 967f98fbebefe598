/*
 * Collects calls from other threads in a static queue guarded by a mutex and runs them from a
 * per-frame callback, which an Injector carries into the engine scheduler. Calls posted before
 * initialize stay queued until the first drain.
 */
#include "base/schedule/Synchronizer.h"

#include "base/debug/AssertLog.h"
#include "base/schedule/Injector.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::schedule {

std::vector<Synchronizer::Call> Synchronizer::s_delayCalls;
std::mutex Synchronizer::s_delayCallLock;
std::shared_ptr<Injector> Synchronizer::s_pDelayUpdateInjector;

void Synchronizer::initialize()
{
    if (s_pDelayUpdateInjector) {
        terminate();
    }
    s_pDelayUpdateInjector = Injector::create([](float) { drain(); });
    engine::Director::getInstance().getScheduler().scheduleUpdate(s_pDelayUpdateInjector.get(),
                                                                  kUpdatePriority, false);
}

void Synchronizer::terminate()
{
    if (!s_pDelayUpdateInjector) {
        return;
    }
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(s_pDelayUpdateInjector.get());
    }
    // With the scheduling gone, this one manual update drains what is still queued; anything those
    // calls post stays in the queue.
    s_pDelayUpdateInjector->update(0.0f);
    s_pDelayUpdateInjector.reset();
}

void Synchronizer::call(Call function)
{
    if (!function) {
        debug::logAssertFailure("Synchronizer::call with an empty function.");
        return;
    }
    std::lock_guard<std::mutex> lock(s_delayCallLock);
    s_delayCalls.push_back(std::move(function));
}

void Synchronizer::drain()
{
    // The batch is swapped out under the lock and run after its release, since a call that posts
    // another would otherwise deadlock on the non-recursive mutex.
    std::vector<Call> taken;
    {
        std::lock_guard<std::mutex> lock(s_delayCallLock);
        taken.swap(s_delayCalls);
    }
    for (const Call& function : taken) {
        function();
    }
}

} // namespace jqv::schedule
