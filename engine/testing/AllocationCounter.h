#pragma once

#include <cstddef>

namespace engine::testing {

// Counts the heap allocations made on the constructing thread while the counter lives, so that a
// test can check that a piece of work allocates nothing; other threads are not counted. Counters do
// not nest. Sanitized builds count through the sanitizer's allocator hooks (every allocation),
// other builds through the program's operator new.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t getCount() const { return m_count; }

private:
    std::size_t m_count = 0;
};

} // namespace engine::testing
