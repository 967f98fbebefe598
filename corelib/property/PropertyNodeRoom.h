#pragma once

#include <cstddef>

namespace tavol {

// Room for the first few map nodes of one property list, inside the list: a
// unit's header of three properties is built, copied and dropped without the heap.
class PropertyNodeRoom {
public:
    static constexpr std::size_t SLOT_SIZE = 64;
    static constexpr unsigned int SLOT_COUNT = 4;

    PropertyNodeRoom() = default;
    PropertyNodeRoom(const PropertyNodeRoom&) = delete;
    PropertyNodeRoom& operator=(const PropertyNodeRoom&) = delete;

    // A free slot, or null when all are taken.
    void* take() noexcept;
    // Frees the slot and returns true when the block is one of this room's slots.
    bool give(void* block) noexcept;

private:
    alignas(std::max_align_t) unsigned char m_slots[SLOT_COUNT][SLOT_SIZE];
    unsigned int m_usedMask = 0;
};

} // namespace tavol
