/*
 * Measures the wall-clock time since the last reset in milliseconds and compares it with the
 * requested duration.
 */
#include "base/time/CountDownTimer.h"

#include "engine/time/Clock.h"

namespace jqv {

void CountDownTimer::vReset(double seconds)
{
    m_remainingTime = seconds > 0.0 ? seconds * 1000.0 : 0.0;
    vGetCurrentTime(&m_startTime);
}

bool CountDownTimer::vIsTimeUp()
{
    if (m_remainingTime <= 0.0) {
        return true;
    }
    if (vCalcDurationTime() >= m_remainingTime) {
        // Zeroing the duration latches the result, so setting the wall clock back later cannot
        // restart the countdown.
        m_remainingTime = 0.0;
        return true;
    }
    return false;
}

void CountDownTimer::vGetCurrentTime(TimeValStruct* pOut) const
{
    const std::int64_t microseconds = engine::Clock::current().wallMicroseconds();
    pOut->seconds = static_cast<std::int32_t>(microseconds / 1000000);
    pOut->microseconds = static_cast<std::int32_t>(microseconds % 1000000);
}

double CountDownTimer::vCalcDurationTime() const
{
    TimeValStruct now;
    vGetCurrentTime(&now);
    // The microsecond part may be negative: from 10 s 900000 to 12 s 100000 gives 2000 - 800 =
    // 1200 ms.
    return (static_cast<double>(now.seconds) - m_startTime.seconds) * 1000.0 +
           (static_cast<double>(now.microseconds) - m_startTime.microseconds) / 1000.0;
}

} // namespace jqv
