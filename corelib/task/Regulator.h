#pragma once

#include "corelib/object/SmartPtr.h"
#include "corelib/task/Timer.h"

namespace tavol {

// An interval gate on a timer, each interval stretched by a random jitter of
// 0 to jitter milliseconds.
class Regulator {
public:
    Regulator(const SmartPtr<Timer>& timer, long long interval, long long jitter);

    long long calcNextUpdateTime();
    // Interval 0 is always ready, a negative one never. When ready and reset,
    // the next time is drawn again from now.
    bool isReady(bool reset);

    long long getNextTime() const { return m_nextTime; }
    long long getInterval() const { return m_interval; }

private:
    SmartPtr<Timer> m_pTimer;
    long long m_interval;
    long long m_nextTime;
    long long m_jitter;
};

} // namespace tavol
