/*
 * Ties a per-frame callback to an object's lifetime through the director's scheduler, and reads
 * the engine clock in seconds.
 */
#include "garage/FrameStep.h"

#include "base/schedule/Injector.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/time/Clock.h"

namespace jqv::garage {

FrameStep::FrameStep(std::function<void(float)> step)
    : m_pInjector(schedule::Injector::create(std::move(step)))
{
    // Without a director at this moment the step is not scheduled, and nothing here tries again
    // later.
    if (m_pInjector && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().scheduleUpdate(m_pInjector.get(), kPriority, false);
    }
}

FrameStep::~FrameStep()
{
    // The director may already be gone at shutdown, so it is checked again before its scheduler is
    // used.
    if (m_pInjector && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_pInjector.get());
    }
}

double monotonicSeconds()
{
    constexpr double kNanosecondsPerSecond = 1e9;
    // For example, 1,500,000,000 ns gives 1.5.
    return static_cast<double>(engine::Clock::current().monotonicNanoseconds()) / kNanosecondsPerSecond;
}

} // namespace jqv::garage
