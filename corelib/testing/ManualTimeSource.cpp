#include "corelib/testing/ManualTimeSource.h"

namespace tavol {
namespace testing {

ManualTimeSource::ManualTimeSource(long long start) : m_now(start)
{
}

long long ManualTimeSource::getElapsedTime()
{
    return m_now.load();
}

void ManualTimeSource::sleep(long long milliseconds)
{
    m_sleepCount.fetch_add(1);
    m_lastSleep.store(milliseconds);
    if (milliseconds <= 0) {
        return;
    }
    m_slept.fetch_add(milliseconds);
    m_now.fetch_add(milliseconds);
}

void ManualTimeSource::advance(long long milliseconds)
{
    m_now.fetch_add(milliseconds);
}

void ManualTimeSource::set(long long now)
{
    m_now.store(now);
}

long long ManualTimeSource::getSleptTime() const
{
    return m_slept.load();
}

long long ManualTimeSource::getLastSleep() const
{
    return m_lastSleep.load();
}

int ManualTimeSource::getSleepCount() const
{
    return m_sleepCount.load();
}

void ManualTimeSource::resetSleeps()
{
    m_slept.store(0);
    m_lastSleep.store(0);
    m_sleepCount.store(0);
}

} // namespace testing
} // namespace tavol
