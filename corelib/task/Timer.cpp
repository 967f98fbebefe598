/*
 * Advances a clock by the scaled progress of its source, then adds a share of any correction whose
 * window is still open.
 */
#include "corelib/task/Timer.h"

#include "corelib/foundation/TimeUtil.h"

namespace tavol {

Timer::Timer() : m_lastSource(foundation::TimeUtil::getElapsedTime())
{
}

Timer::~Timer() = default;

long long Timer::readSource() const
{
    if (!m_pParent.isNull()) {
        return m_pParent.get()->getTime();
    }
    return foundation::TimeUtil::getElapsedTime();
}

void Timer::update()
{
    if (!m_enabled) {
        return;
    }
    const long long source = readSource();
    m_delta = source - m_lastSource;
    m_lastSource = source;
    // The fraction is cut off: a delta of 15 at scale 0.5 adds 7.
    m_time += static_cast<long long>(static_cast<float>(m_delta) * m_scale);
    applyCorrection(source);
}

void Timer::setCorrection(long long target, long long base, long long start, long long duration)
{
    m_correctionTarget = target;
    m_correctionBase = base;
    m_correctionStart = start;
    m_correctionDuration = duration;
    m_lastCorrection = start;
}

void Timer::applyCorrection(long long source)
{
    // An empty window (duration 0) corrects nothing and must not divide.
    if (m_correctionDuration <= 0 || m_correctionStart + m_correctionDuration < source) {
        return;
    }
    // Progress is the seconds since the last applied correction, capped at one. With 500 to
    // correct over 2000 ms the rate is 250 per second, so 16 ms give 0.016 and a step of 4.
    float progress = static_cast<float>(source - m_lastCorrection) / 1000.0f;
    if (progress > 1.0f) {
        progress = 1.0f;
    }
    const long long rate = static_cast<long long>(static_cast<double>(m_correctionTarget - m_correctionBase) /
                                                  (static_cast<double>(m_correctionDuration) / 1000.0));
    const long long step = static_cast<long long>(static_cast<float>(rate) * progress);
    // A step cut to 0 leaves m_lastCorrection alone, so short updates add up: at rate 250, 3 ms
    // give nothing, but 6 ms give 1.
    if (step != 0) {
        m_time += step;
        m_lastCorrection = source;
    }
}

} // namespace tavol
