/*
 * Joins filters so that the first acceptance ends the search; both call operators share one
 * template.
 */
#include "garage/FilterLogicalOR.h"

namespace jqv::garage {

template <class Item> bool FilterLogicalOR::anyKeeps(const Item& item) const
{
    // Without this case an empty list would keep nothing, as the loop would find no filter to
    // accept the item.
    if (m_filters.empty()) {
        return true;
    }
    for (const std::shared_ptr<FilterBase>& pFilter : m_filters) {
        // Null filters are skipped, so a non-empty list of nulls alone keeps nothing.
        if (pFilter && (*pFilter)(item)) {
            return true;
        }
    }
    return false;
}

bool FilterLogicalOR::operator()(const WorkingGarageItemOne* pItem) const
{
    return anyKeeps(pItem);
}

bool FilterLogicalOR::operator()(
    const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const
{
    return anyKeeps(pItem);
}

} // namespace jqv::garage
