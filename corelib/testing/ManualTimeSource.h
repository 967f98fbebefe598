#pragma once

#include "corelib/foundation/ITimeSource.h"

#include <atomic>

namespace tavol {
namespace testing {

// A clock for tests that moves only when told to. A sleep advances it at once and is
// recorded, so code that paces itself can be checked without waiting.
class ManualTimeSource : public foundation::ITimeSource {
public:
    explicit ManualTimeSource(long long start = 0);

    long long getElapsedTime() override;
    void sleep(long long milliseconds) override;

    void advance(long long milliseconds);
    void set(long long now);

    long long getSleptTime() const;
    long long getLastSleep() const;
    int getSleepCount() const;
    void resetSleeps();

private:
    std::atomic<long long> m_now;
    std::atomic<long long> m_slept{0};
    std::atomic<long long> m_lastSleep{0};
    std::atomic<int> m_sleepCount{0};
};

} // namespace testing
} // namespace tavol
