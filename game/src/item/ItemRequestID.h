#pragma once

#include <cstdint>

namespace jqv {

// The number that ties an item or fusion request to its answer: the time in seconds shifted left 16
// bits plus a process-wide 16-bit counter whose low half is never 0.
class ItemRequestID {
public:
    // Issues a fresh number.
    void reset();
    // As `reset`, at the given time in seconds since the epoch.
    void reset(std::uint32_t seconds);

    std::uint32_t getValue() const { return m_value; }
    bool operator==(const ItemRequestID& other) const { return m_value == other.m_value; }
    bool operator!=(const ItemRequestID& other) const { return m_value != other.m_value; }
    bool operator<(const ItemRequestID& other) const { return m_value < other.m_value; }

    // Puts the shared counter back to 0 (a fresh process).
    static void resetCounter();

private:
    std::uint32_t m_value = 0;
};

} // namespace jqv
