/*
 * Sorts by the same created-time key as CreatedTimeSort, but under its own name and with
 * KeyedSort's last flag false.
 */
#pragma once

#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {

class CreatedTimeSortMixingUnreleased : public KeyedSort {
public:
    CreatedTimeSortMixingUnreleased()
        : KeyedSort(
              "created_time_mixing_unreleased",
              [](const ItemSet& set) -> std::uint64_t { return set.getCreatedTime(); }, false)
    {
    }
};

} // namespace jqv::sixth_sense
