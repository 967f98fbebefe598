/*
 * Connects a map to the PropertyNodeRoom of its list: a single node that fits goes into a free
 * slot, everything else to STLAllocator. Freeing asks the room first, so no record is kept of
 * where a block came from. The room must outlive each container using it.
 */
#pragma once

#include "corelib/memory/STLAllocator.h"
#include "corelib/property/PropertyNodeRoom.h"

#include <cstddef>

namespace tavol {

// A map allocator that takes single nodes from one list's room while it has
// free slots, and MemObject memory otherwise.
template <class T> class PropertyNodeAllocator {
public:
    using value_type = T;

    explicit PropertyNodeAllocator(PropertyNodeRoom* pRoom) noexcept : m_pRoom(pRoom) {}
    // A map rebinds its allocator from the pair type to its node type; passing the room on keeps
    // both on the same slots.
    template <class U>
    PropertyNodeAllocator(const PropertyNodeAllocator<U>& other) noexcept : m_pRoom(other.getRoom())
    {
    }

    T* allocate(std::size_t count)
    {
        // The size tested is that of the rebound node, not of the pair. With four slots taken, a
        // fifth node falls through to STLAllocator.
        if (count == 1 && sizeof(T) <= PropertyNodeRoom::SLOT_SIZE &&
            alignof(T) <= alignof(std::max_align_t)) {
            if (void* slot = m_pRoom->take()) {
                return static_cast<T*>(slot);
            }
        }
        return STLAllocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (!m_pRoom->give(block)) {
            STLAllocator<T>().deallocate(block, count);
        }
    }

    PropertyNodeRoom* getRoom() const noexcept { return m_pRoom; }

    template <class U> bool operator==(const PropertyNodeAllocator<U>& other) const noexcept
    {
        // Equal means that one may free the other's blocks, which holds only within one room.
        return m_pRoom == other.getRoom();
    }
    template <class U> bool operator!=(const PropertyNodeAllocator<U>& other) const noexcept
    {
        return m_pRoom != other.getRoom();
    }

private:
    PropertyNodeRoom* m_pRoom;
};

} // namespace tavol
