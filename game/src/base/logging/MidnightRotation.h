#pragma once

namespace engine {
class Clock;
}

namespace jqv::log {

// The file sink's time-based rotation: true at the first check after a local midnight of the
// log's wall clock, so that each day's records start a file of their own. The sink's writing
// thread calls it before each record.
class MidnightRotation {
public:
    explicit MidnightRotation(const engine::Clock& clock);

    bool operator()();

private:
    const engine::Clock* m_pClock;
    // The local day of the last check; negative before the first.
    long m_day = -1;
};

} // namespace jqv::log
