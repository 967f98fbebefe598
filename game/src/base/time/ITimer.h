#pragma once

namespace jqv {

struct TimeValStruct;

class ITimer {
public:
    virtual void vReset(double seconds) = 0;
    virtual bool vIsTimeUp() = 0;
    virtual void vGetCurrentTime(TimeValStruct* pOut) const = 0;
    // Milliseconds since the last reset.
    virtual double vCalcDurationTime() const = 0;
    virtual ~ITimer() = default;
};

} // namespace jqv
