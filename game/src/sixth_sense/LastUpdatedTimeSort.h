/*
 * Orders item sets by their last updated time, with equipable entries first in both directions
 * through KeyedSort.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class LastUpdatedTimeSort : public KeyedSort {
public:
    LastUpdatedTimeSort()
        : KeyedSort(
              "last_updated_time",
              [](const ItemSet& set) -> std::uint64_t { return set.getLastUpdatedTime(); }, true)
    {
    }
};

} // namespace jqv::sixth_sense
