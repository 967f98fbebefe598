/*
 * Orders item sets by level whether or not they are equipable, leaving the tie rules to KeyedSort.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class LevelSortMixingUnreleased : public KeyedSort {
public:
    LevelSortMixingUnreleased()
        : KeyedSort(
              "level_mixing_unreleased", [](const ItemSet& set) -> std::uint64_t { return set.getLevel(); },
              false)
    {
    }
};

} // namespace jqv::sixth_sense
