/*
 * Forwards the static time interface to one shared GameTimerImpl, which the scheduler updates each
 * frame to count frame seconds. Without that object getTime falls back to the local clock, and the
 * other clock readings that go through it follow.
 */
#include "base/time/GameTimer.h"

#include "base/debug/AssertLog.h"
#include "base/time/GameTimerImpl.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/time/Clock.h"

namespace jqv {

engine::RefPtr<GameTimer::GameTimerImpl> GameTimer::s_pImpl;

void GameTimer::initialize()
{
    // Unschedules and drops an earlier instance, so a repeated call starts again from server time
    // 0.
    terminate();
    s_pImpl = engine::RefPtr<GameTimerImpl>::adopt(new GameTimerImpl());
    // The lowest priority there is: the clock moves before every other per-frame callback.
    engine::Director::getInstance().getScheduler().scheduleUpdate(s_pImpl.get(),
                                                                  engine::Scheduler::kSystemPriority, false);
}

void GameTimer::terminate()
{
    if (!s_pImpl) {
        return;
    }
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(s_pImpl.get());
    }
    s_pImpl.reset();
}

void GameTimer::sync(int seconds, int milliseconds)
{
    if (!s_pImpl) {
        debug::logAssertFailure("GameTimer::sync before GameTimer::initialize.");
        return;
    }
    // Widened before multiplying, because present-day epoch seconds times 1000 do not fit in a
    // 32-bit int.
    s_pImpl->sync(static_cast<std::int64_t>(seconds) * 1000 + milliseconds);
}

bool GameTimer::hasSyncAtLeastOnce()
{
    // Zero stands for never synchronised, so a sync to exactly 0 ms does not count.
    return s_pImpl && s_pImpl->getLastServerTime() != 0;
}

std::int64_t GameTimer::getFirstSyncTime()
{
    return s_pImpl ? s_pImpl->getFirstSyncTime() : 0;
}

std::int64_t GameTimer::getTime()
{
    return s_pImpl ? s_pImpl->getTime() : getLocalTime();
}

std::uint64_t GameTimer::getImmediateTime()
{
    return static_cast<std::uint64_t>(getTime());
}

std::int64_t GameTimer::getImmediateUnixTime()
{
    // Integer division drops the fraction: 1999 ms reads as 1 second.
    return getTime() / 1000;
}

std::int64_t GameTimer::getLocalTime()
{
    return engine::Clock::current().wallMilliseconds();
}

float GameTimer::getAccumulatedFrameTime()
{
    return s_pImpl ? s_pImpl->getAccumulatedFrameTime() : 0.0f;
}

} // namespace jqv
