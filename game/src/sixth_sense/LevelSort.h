/*
 * Orders item sets by level, after KeyedSort has put the equipable entries first.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class LevelSort : public KeyedSort {
public:
    LevelSort()
        : KeyedSort(
              "level", [](const ItemSet& set) -> std::uint64_t { return set.getLevel(); }, true)
    {
    }
};

} // namespace jqv::sixth_sense
