#pragma once

#include <cstdint>

namespace tavol {

// The last ten round-trip samples of a connection and their average; unfilled slots count as 0.
class RoundTripStatistics {
public:
    static constexpr unsigned int SAMPLE_COUNT = 10;

    // Records the time since the echoed 32-bit send time, taken modulo 2^32 so that a wrapped
    // clock still gives the true difference, and recomputes the average.
    void addSample(unsigned long long now, uint32_t echoedTime);

    unsigned long long getAverage() const { return m_average; }
    unsigned long long getSample(unsigned int index) const { return m_samples[index % SAMPLE_COUNT]; }
    unsigned int getWritePosition() const { return m_writePosition; }

private:
    unsigned long long m_samples[SAMPLE_COUNT] = {};
    unsigned int m_writePosition = 0;
    unsigned long long m_baseSum = 0;
    unsigned long long m_average = 0;
};

} // namespace tavol
