/*
 * Registers a step with the director's scheduler on construction and takes it off on destruction.
 */
#include "sixth_sense/ScheduledUpdate.h"

#include "base/schedule/Injector.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::sixth_sense {

ScheduledUpdate::ScheduledUpdate(std::function<void(float)> step)
    : m_pInjector(schedule::Injector::create(std::move(step)))
{
    if (m_pInjector && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().scheduleUpdate(m_pInjector.get(), kPriority, false);
    }
}

ScheduledUpdate::~ScheduledUpdate()
{
    // The director is checked again because it may have gone since construction, for instance when
    // the owner dies late at exit.
    if (m_pInjector && engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_pInjector.get());
    }
}

} // namespace jqv::sixth_sense
