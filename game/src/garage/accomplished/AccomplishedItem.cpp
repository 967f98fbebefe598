/*
 * Copies uids from the front of the list without removing them: with 3 stored, a count of 5 gives
 * all 3 and a count of 0 an empty vector.
 */
#include "garage/accomplished/AccomplishedItem.h"

#include <algorithm>

namespace jqv::accomplished_item_garage {

std::vector<uidItemUID> AccomplishedItem::selectUIDs(std::size_t count) const
{
    const std::size_t taken = std::min(count, uids.size());
    return std::vector<uidItemUID>(uids.begin(), uids.begin() + static_cast<std::ptrdiff_t>(taken));
}

} // namespace jqv::accomplished_item_garage
