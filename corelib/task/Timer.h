#pragma once

#include "corelib/object/RefObject.h"
#include "corelib/object/SmartPtr.h"

#include <atomic>

namespace tavol {

// A scheduler's clock: milliseconds advanced from a source (a parent timer or
// the library's clock), scaled, with an optional correction window.
class Timer : public RefObject {
public:
    Timer();

    // Advances the time by the source's progress since the last call.
    void update();

    long long getTime() const { return m_time; }
    long long getDelta() const { return m_delta; }

    void setParent(const SmartPtr<Timer>& parent) { m_pParent = parent; }
    const SmartPtr<Timer>& getParent() const { return m_pParent; }
    void setScale(float scale) { m_scale = scale; }
    float getScale() const { return m_scale; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Moves the time towards target - base over duration milliseconds from start.
    void setCorrection(long long target, long long base, long long start, long long duration);

protected:
    ~Timer() override;

private:
    long long readSource() const;
    void applyCorrection(long long source);

    SmartPtr<Timer> m_pParent;
    float m_scale = 1.0f;
    // Read by posters on any thread while the pumping thread advances it.
    std::atomic<long long> m_time{0};
    long long m_delta = 0;
    long long m_lastSource;
    bool m_enabled = true;
    long long m_correctionTarget = 0;
    long long m_correctionBase = 0;
    long long m_correctionStart = 0;
    long long m_correctionDuration = 0;
    long long m_lastCorrection = 0;
};

} // namespace tavol
