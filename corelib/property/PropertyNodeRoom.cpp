/*
 * Hands out the lowest free slot and takes slots back, with one bit of m_usedMask for each slot.
 */
#include "corelib/property/PropertyNodeRoom.h"

namespace tavol {

void* PropertyNodeRoom::take() noexcept
{
    // With a mask of 0b0101, bit 1 is the first clear one, so slot 1 is returned.
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        const unsigned int bit = 1u << slot;
        if ((m_usedMask & bit) == 0) {
            m_usedMask |= bit;
            return m_slots[slot];
        }
    }
    return nullptr;
}

bool PropertyNodeRoom::give(void* block) noexcept
{
    for (unsigned int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (block == m_slots[slot]) {
            m_usedMask &= ~(1u << slot);
            return true;
        }
    }
    return false;
}

} // namespace tavol
