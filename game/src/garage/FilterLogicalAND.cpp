/*
 * Joins filters so that the first refusal ends the search; both call operators share one template,
 * which hands the item to each filter's matching overload.
 */
#include "garage/FilterLogicalAND.h"

namespace jqv::garage {

template <class Item> bool FilterLogicalAND::allKeep(const Item& item) const
{
    for (const std::shared_ptr<FilterBase>& pFilter : m_filters) {
        // A null filter counts as a refusal, so a single one in the list rejects every item.
        if (!pFilter || !(*pFilter)(item)) {
            return false;
        }
    }
    return true;
}

bool FilterLogicalAND::operator()(const WorkingGarageItemOne* pItem) const
{
    return allKeep(pItem);
}

bool FilterLogicalAND::operator()(
    const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const
{
    return allKeep(pItem);
}

} // namespace jqv::garage
