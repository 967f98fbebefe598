/*
 * Routes memory requests by size to one of four allocator slots, which all start out on the
 * process heap. alloc picks the slot from the size; free has no size to go by, so it asks the
 * slots in turn. The operators new add what alloc leaves out: std::bad_alloc when no block comes
 * back.
 */
#include "corelib/memory/MemObject.h"

#include "corelib/memory/OSAllocator.h"

#include <limits>
#include <new>

namespace tavol {

namespace {

// Built ahead of every ordinary static object, so every core object, static or
// not, finds its allocators in place.
__attribute__((init_priority(101))) OSAllocator s_osAllocator;

struct AllocatorSlotsInitializer {
    AllocatorSlotsInitializer()
    {
        for (IAllocator*& slot : MemObject::m_pAllocators) {
            slot = &s_osAllocator;
        }
    }
};

// Equal priorities within one file run in order of definition, so s_osAllocator is built before
// the slots point to it.
__attribute__((init_priority(101))) AllocatorSlotsInitializer s_slotsInitializer;

unsigned int checkedSize(std::size_t size)
{
    // Without this test a 64-bit size of 0x100000008 would be cut to 8 and yield a far too small
    // block.
    if (size > std::numeric_limits<unsigned int>::max()) {
        throw std::bad_alloc();
    }
    return static_cast<unsigned int>(size);
}

void* allocOrThrow(std::size_t size)
{
    void* block = MemObject::alloc(checkedSize(size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

} // namespace

// Zeroed before any constructor runs, so this does not wipe what the initializer stores.
IAllocator* MemObject::m_pAllocators[SLOT_COUNT] = {};

OSAllocator* getOSAllocator()
{
    return &s_osAllocator;
}

int MemObject::getSlot(unsigned int size)
{
    if (size < 16) {
        return SLOT_TINY;
    }
    if (size < 64) {
        return SLOT_SMALL;
    }
    if (size <= 256) {
        return SLOT_MEDIUM;
    }
    return SLOT_LARGE;
}

void* MemObject::alloc(unsigned int size)
{
    return m_pAllocators[getSlot(size)]->alloc(size);
}

void MemObject::free(void* block)
{
    static const int order[SLOT_COUNT] = {SLOT_TINY, SLOT_SMALL, SLOT_LARGE, SLOT_MEDIUM};
    for (int slot : order) {
        // An allocator that accepts whatever it is offered, as OSAllocator does, ends the search,
        // and the slots after it are not asked.
        if (m_pAllocators[slot]->free(block) != 0) {
            return;
        }
    }
}

void* MemObject::operator new(std::size_t size)
{
    return allocOrThrow(size);
}

void* MemObject::operator new[](std::size_t size)
{
    return allocOrThrow(size);
}

void MemObject::operator delete(void* block) noexcept
{
    if (block != nullptr) {
        free(block);
    }
}

void MemObject::operator delete[](void* block) noexcept
{
    if (block != nullptr) {
        free(block);
    }
}

} // namespace tavol
