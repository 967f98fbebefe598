/*
 * Keeps one process-wide clock pointer, borrowed rather than owned, with a system clock as the
 * fallback.
 */
#include "engine/time/Clock.h"

#include "engine/time/SystemClock.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<Clock*> g_currentClock{nullptr};

}

Clock::~Clock()
{
    // Clears the pointer only if this clock is still the installed one.
    Clock* self = this;
    g_currentClock.compare_exchange_strong(self, nullptr);
}

Clock& Clock::current()
{
    static SystemClock systemClock;
    Clock* installed = g_currentClock.load();
    return installed ? *installed : systemClock;
}

void Clock::setCurrent(Clock* clock)
{
    g_currentClock.store(clock);
}

} // namespace engine
