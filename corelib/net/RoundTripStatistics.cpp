/*
 * Overwrites the oldest slot of a ring and averages all ten slots, so a first sample of 50 gives
 * an average of 5.
 */
#include "corelib/net/RoundTripStatistics.h"

namespace tavol {

void RoundTripStatistics::addSample(unsigned long long now, uint32_t echoedTime)
{
    m_samples[m_writePosition] = static_cast<uint32_t>(static_cast<uint32_t>(now) - echoedTime);
    m_writePosition = (m_writePosition + 1) % SAMPLE_COUNT;
    unsigned long long sum = m_baseSum;
    for (unsigned long long sample : m_samples) {
        sum += sample;
    }
    m_average = static_cast<unsigned long long>(static_cast<float>(sum) / static_cast<float>(SAMPLE_COUNT));
}

} // namespace tavol
