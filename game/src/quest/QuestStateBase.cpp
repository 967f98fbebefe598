/*
 * Gives the quest states their shared deadline arithmetic and an optional repeating update. init()
 * stores the deadline, while setupUpdateShedule() registers a callback that terminate() or the
 * destructor removes.
 */
#include "quest/QuestStateBase.h"

#include "base/time/GameTimer.h"
#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

namespace {

const char* const kUpdateKey = "QuestStateBase::update";

} // namespace

QuestStateBase* QuestStateBase::create()
{
    return engine::finishCreate(new QuestStateBase(), true);
}

QuestStateBase::~QuestStateBase()
{
    // The scheduled callback holds a raw pointer to this object, so it must be gone before the
    // object is. In a destructor this call reaches this class's version, not an override.
    terminate();
}

void QuestStateBase::init(unsigned int deadline)
{
    m_deadline = deadline;
    m_isDisplayed = false;
    m_isSent = false;
}

void QuestStateBase::terminate()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unschedule(kUpdateKey, this);
    }
}

void QuestStateBase::update(float /*dt*/)
{
}

void QuestStateBase::setupUpdateShedule(float interval)
{
    engine::Director::getInstance().getScheduler().schedule([this](float dt) { update(dt); }, this, interval,
                                                            engine::Scheduler::kRepeatForever, 0.0F, false,
                                                            kUpdateKey);
}

std::int64_t QuestStateBase::getRestTime() const
{
    // A deadline of 100 at second 130 gives 0, the same moment range in which isTimeOut() is true.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(m_deadline) - now());
}

bool QuestStateBase::isTimeOut() const
{
    return now() >= static_cast<std::int64_t>(m_deadline);
}

std::int64_t QuestStateBase::now()
{
    // Milliseconds are cut down to whole seconds: 12999 becomes 12.
    return static_cast<std::int64_t>(GameTimer::getImmediateTime() / 1000U);
}

} // namespace jqv
