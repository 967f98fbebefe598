/*
 * Anchors server time to the local clock at each sync and extrapolates from that pair.
 */
#include "base/time/GameTimerImpl.h"

namespace jqv {

GameTimer::GameTimerImpl::GameTimerImpl() : m_localReferenceTime(GameTimer::getLocalTime())
{
}

void GameTimer::GameTimerImpl::sync(std::int64_t serverMilliseconds)
{
    if (m_lastServerTime == 0) {
        m_firstSyncTime = serverMilliseconds;
    }
    m_lastServerTime = serverMilliseconds;
    m_localReferenceTime = GameTimer::getLocalTime();
    m_accumulatedFrameTime = 0.0f;
}

std::int64_t GameTimer::GameTimerImpl::getTime() const
{
    // Synced to 5000 when the local clock read 2000, a local 2300 gives 5300.
    return m_lastServerTime + (GameTimer::getLocalTime() - m_localReferenceTime);
}

void GameTimer::GameTimerImpl::update(float delta)
{
    m_accumulatedFrameTime += delta;
}

} // namespace jqv
