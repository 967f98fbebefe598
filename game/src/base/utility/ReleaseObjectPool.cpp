/*
 * Postpones the release of engine objects through two vectors that trade places. A push retains
 * the object and stores it in the current vector; the scheduler's update then calls flip, which
 * drops those references. The pool is a lazily created singleton, and clear drains and deletes it.
 */
#include "base/utility/ReleaseObjectPool.h"

#include "base/debug/AssertLog.h"

#include "engine/base/Ref.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::utility {

ReleaseObjectPool* ReleaseObjectPool::s_pInstance = nullptr;

void ReleaseObjectPool::push(engine::Ref* pObject)
{
    if (!s_pInstance) {
        s_pInstance = new ReleaseObjectPool();
    }
    s_pInstance->scheduleOnCurrentDirector();
    if (!pObject) {
        debug::logAssertFailure("Null Pointer Assert.");
        return;
    }
    s_pInstance->m_current.push_back(pObject);
    pObject->retain();
}

void ReleaseObjectPool::clear()
{
    if (!s_pInstance) {
        return;
    }
    // One flip may not suffice, as a release can push more. The instance pointer must stay set
    // meanwhile, or such a push would create a second pool.
    while (!s_pInstance->m_current.empty()) {
        s_pInstance->flip();
    }
    delete s_pInstance;
    s_pInstance = nullptr;
}

ReleaseObjectPool::ReleaseObjectPool()
{
    m_current.reserve(kReservedEntries);
    m_other.reserve(kReservedEntries);
    scheduleOnCurrentDirector();
}

void ReleaseObjectPool::scheduleOnCurrentDirector()
{
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (!scheduler.isUpdateScheduled(this)) {
        scheduler.scheduleUpdate(this, kUpdatePriority, false);
    }
}

ReleaseObjectPool::~ReleaseObjectPool()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
}

void ReleaseObjectPool::flip()
{
    // Objects pushed during this flip wait for the next one.
    m_current.swap(m_other);
    // Releasing may push again, into the now current vector.
    for (engine::Ref* pObject : m_other) {
        pObject->release();
    }
    m_other.clear();
}

void ReleaseObjectPool::update(float)
{
    flip();
}

} // namespace jqv::utility
