#pragma once

namespace jqv::quest {

// Whether the enchant of that index is lit in a bit set: the low byte of the index is the shift
// count, and from 31 on the sign bit answers (an index-40 enchant is lit by bit 31).
inline bool testEnchantBit(int bits, int index)
{
    const int shift = index & 0xFF;
    return shift >= 31 ? bits < 0 : ((bits >> shift) & 1) != 0;
}

// The bit of the enchant of that index when building a set; indices from 32 on have none.
inline unsigned int enchantBit(int index)
{
    const int shift = index & 0xFF;
    return shift >= 32 ? 0U : 1U << static_cast<unsigned int>(shift);
}

} // namespace jqv::quest
