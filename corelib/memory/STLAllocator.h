#pragma once

#include "corelib/memory/MemObject.h"

#include <cstddef>
#include <limits>
#include <new>

namespace tavol {

// A standard allocator over MemObject memory.
template <class T> class STLAllocator {
public:
    using value_type = T;

    STLAllocator() noexcept = default;
    template <class U> STLAllocator(const STLAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        // T is a pointer in the lists of pointers, and that is its size.
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        if (count > std::numeric_limits<unsigned int>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        void* block = MemObject::alloc(static_cast<unsigned int>(count * sizeof(T)));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t) noexcept { MemObject::free(block); }

    template <class U> bool operator==(const STLAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const STLAllocator<U>&) const noexcept { return false; }
};

} // namespace tavol
