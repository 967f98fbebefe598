/*
 * Holds functions under a mutex until the scheduler's next update, then runs them in the order
 * they were queued. initialize registers the injector whose update drains the queue; terminate
 * unregisters it and drains what is left.
 */
#include "system/schedule/Synchronizer.h"

#include "system/debug/AssertLog.h"
#include "system/schedule/Injector.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::schedule {

std::vector<Synchronizer::Call> Synchronizer::s_delayCalls;
std::mutex Synchronizer::s_delayCallLock;
std::shared_ptr<Injector> Synchronizer::s_delayUpdateInjector;

void Synchronizer::initialize()
{
    if (s_delayUpdateInjector) {
        terminate();
    }
    s_delayUpdateInjector = Injector::create([](float) { drain(); });
    engine::Director::getInstance().getScheduler().scheduleUpdate(s_delayUpdateInjector.get(),
                                                                  kUpdatePriority, false);
}

void Synchronizer::terminate()
{
    if (!s_delayUpdateInjector) {
        return;
    }
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(s_delayUpdateInjector.get());
    }
    // Calls still waiting run here, since no scheduled update will come for them.
    s_delayUpdateInjector->update(0.0f);
    s_delayUpdateInjector.reset();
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
    std::vector<Call> taken;
    {
        std::lock_guard<std::mutex> lock(s_delayCallLock);
        // Swapping keeps the lock short and lets the functions run without it: one that queues
        // another call does not deadlock, and the new call waits for the next drain.
        taken.swap(s_delayCalls);
    }
    for (const Call& function : taken) {
        function();
    }
}

} // namespace jqv::schedule
