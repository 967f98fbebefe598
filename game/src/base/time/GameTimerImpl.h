/*
 * Holds the state behind GameTimer: a server time and the local time it was taken at, which sync
 * replaces together, plus the frame seconds counted since.
 */
#pragma once

#include "base/time/GameTimer.h"

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

class GameTimer::GameTimerImpl : public engine::Ref {
public:
    // Server time 0, referenced to the local time now; made with one reference.
    GameTimerImpl();

    void sync(std::int64_t serverMilliseconds);
    std::int64_t getLastServerTime() const { return m_lastServerTime; }
    std::int64_t getFirstSyncTime() const { return m_firstSyncTime; }
    std::int64_t getTime() const;
    float getAccumulatedFrameTime() const { return m_accumulatedFrameTime; }

    void update(float delta);

private:
    std::int64_t m_lastServerTime = 0;
    std::int64_t m_localReferenceTime;
    float m_accumulatedFrameTime = 0.0f;
    // Written by sync only while m_lastServerTime is still 0.
    std::int64_t m_firstSyncTime = 0;
};

} // namespace jqv
