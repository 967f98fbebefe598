#include "system/schedule/Synchronizer.h"

#include "system/debug/AssertLog.h"
#include "system/schedule/Injector.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::schedule {

std::vector<Synchronizer::Call> Synchronizer::m_delayCalls;
std::mutex Synchronizer::m_delayCallLock;
std::shared_ptr<Injector> Synchronizer::m_delayUpdateInjector;

void Synchronizer::initialize()
{
    if (m_delayUpdateInjector) {
        terminate();
    }
    m_delayUpdateInjector = Injector::create([](float) { drain(); });
    engine::Director::getInstance().getScheduler().scheduleUpdate(m_delayUpdateInjector.get(), kUpdatePriority, false);
}

void Synchronizer::terminate()
{
    if (!m_delayUpdateInjector) {
        return;
    }
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_delayUpdateInjector.get());
    }
    m_delayUpdateInjector->update(0.0f);
    m_delayUpdateInjector.reset();
}

void Synchronizer::call(Call function)
{
    if (!function) {
        debug::logAssertFailure("Synchronizer::call with an empty function.");
        return;
    }
    std::lock_guard<std::mutex> lock(m_delayCallLock);
    m_delayCalls.push_back(std::move(function));
}

void Synchronizer::drain()
{
    std::vector<Call> taken;
    {
        std::lock_guard<std::mutex> lock(m_delayCallLock);
        taken.swap(m_delayCalls);
    }
    for (const Call& function : taken) {
        function();
    }
}

} // namespace jqv::schedule
