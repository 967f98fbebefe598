/*
 * Sorts item sets by their created time, under the name "created_time" with KeyedSort's last flag
 * true.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class CreatedTimeSort : public KeyedSort {
public:
    CreatedTimeSort()
        : KeyedSort(
              "created_time", [](const ItemSet& set) -> std::uint64_t { return set.getCreatedTime(); }, true)
    {
    }
};

} // namespace jqv::sixth_sense
