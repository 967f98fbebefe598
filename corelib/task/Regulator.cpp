/*
 * Answers whether a deadline on the timer has passed; the deadline is drawn at construction and
 * again when a ready check asks for a reset.
 */
#include "corelib/task/Regulator.h"

#include "corelib/random/MTRandom.h"

namespace tavol {

Regulator::Regulator(const SmartPtr<Timer>& timer, long long interval, long long jitter)
    : m_pTimer(timer), m_interval(interval), m_nextTime(0), m_jitter(jitter)
{
    m_nextTime = calcNextUpdateTime();
}

long long Regulator::calcNextUpdateTime()
{
    const long long now = m_pTimer->getTime();
    const unsigned long long bound = static_cast<unsigned long long>(m_jitter) + 1;
    // A jitter of 50 gives bound 51 and a spread of 0 to 50. A jitter of -1 gives bound 0, which
    // must not reach the modulo.
    const unsigned long long spread =
        bound == 0 ? getMTRandom().getInt64() : getMTRandom().getInt64() % bound;
    return now + m_interval + static_cast<long long>(spread);
}

bool Regulator::isReady(bool reset)
{
    if (m_interval == 0) {
        return true;
    }
    if (m_interval < 0) {
        return false;
    }
    if (m_pTimer->getTime() < m_nextTime) {
        return false;
    }
    if (reset) {
        m_nextTime = calcNextUpdateTime();
    }
    return true;
}

} // namespace tavol
