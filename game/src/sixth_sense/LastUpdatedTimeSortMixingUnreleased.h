/*
 * Orders item sets by last updated time without grouping by equipability, so equipable and other
 * entries stand mixed.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class LastUpdatedTimeSortMixingUnreleased : public KeyedSort {
public:
    LastUpdatedTimeSortMixingUnreleased()
        : KeyedSort(
              "last_updated_time_mixing_unreleased",
              [](const ItemSet& set) -> std::uint64_t { return set.getLastUpdatedTime(); }, false)
    {
    }
};

} // namespace jqv::sixth_sense
