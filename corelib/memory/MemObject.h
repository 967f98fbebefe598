#pragma once

#include <cstddef>

namespace tavol {

class IAllocator;

// The root of the library's classes: their memory is routed by size class to
// four replaceable allocators.
class MemObject {
public:
    enum {
        SLOT_MEDIUM = 0, // 64 to 256 bytes
        SLOT_LARGE = 1,  // 257 bytes and more
        SLOT_SMALL = 2,  // 16 to 63 bytes
        SLOT_TINY = 3,   // 0 to 15 bytes
        SLOT_COUNT = 4,
    };

    static void* alloc(unsigned int size);
    // Offers the block to the slots 3, 2, 1, 0 in turn until one accepts it.
    static void free(void* block);

    static int getSlot(unsigned int size);

    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    static void operator delete(void* block) noexcept;
    static void operator delete[](void* block) noexcept;
    static void* operator new(std::size_t size, void* place) noexcept { return place; }
    static void operator delete(void* block, void* place) noexcept {}

    static IAllocator* m_pAllocators[SLOT_COUNT];
};

} // namespace tavol
