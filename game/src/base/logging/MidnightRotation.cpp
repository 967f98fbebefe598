/*
 * Detects a new local day by comparing a day number with the one from the previous check.
 */
#include "base/logging/MidnightRotation.h"

#include "engine/time/Clock.h"

#include <ctime>

namespace jqv::log {

namespace {

long localDayOf(const engine::Clock& clock)
{
    const std::time_t seconds = static_cast<std::time_t>(clock.wallMicroseconds() / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The factor 1000 leaves room for tm_yday, at most 365: year 70, day 364 gives 70364, and the
    // next day 71000.
    return static_cast<long>(local.tm_year) * 1000 + local.tm_yday;
}

} // namespace

MidnightRotation::MidnightRotation(const engine::Clock& clock) : m_pClock(&clock)
{
}

bool MidnightRotation::operator()()
{
    const long day = localDayOf(*m_pClock);
    // The first check only records the day and reports no crossing.
    const bool crossed = m_day >= 0 && day != m_day;
    m_day = day;
    return crossed;
}

} // namespace jqv::log
