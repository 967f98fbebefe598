/*
 * Reduces both kinds of item to the same GarageListValues and lets `keeps` decide, so one override
 * serves both lists.
 */
#include "garage/FilterBase.h"

#include "garage/GarageListValues.h"
#include "garage/WorkingGarageItemOne.h"
#include "garage/accomplished/AccomplishedItem.h"

namespace jqv::garage {

bool FilterBase::operator()(const WorkingGarageItemOne* pItem) const
{
    // The null test comes first, so a null item is dropped before it is dereferenced.
    return pItem != nullptr && keeps(GarageListValues::of(*pItem));
}

bool FilterBase::operator()(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const
{
    return pItem != nullptr && keeps(GarageListValues::of(*pItem));
}

} // namespace jqv::garage
