#pragma once

#include "base/time/ITimer.h"
#include "base/time/TimeValStruct.h"

namespace jqv {

// A wall-clock countdown: time up once the time since the last reset reaches the duration, however
// often it is checked. Idle (time up) until reset with a positive duration.
class CountDownTimer : public ITimer {
public:
    CountDownTimer() = default;

    void vReset(double seconds) override;
    bool vIsTimeUp() override;
    // The engine clock's time of day.
    void vGetCurrentTime(TimeValStruct* pOut) const override;
    double vCalcDurationTime() const override;

private:
    TimeValStruct m_startTime;
    // Milliseconds to wait from the start time; 0 once the countdown is up.
    double m_remainingTime = 0.0;
};

} // namespace jqv
