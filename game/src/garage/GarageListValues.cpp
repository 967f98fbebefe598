/*
 * Reduces either sort of garage item to one plain record, so that filters and sorts need no
 * knowledge of where the values came from.
 */
#include "garage/GarageListValues.h"

#include "garage/WorkingGarageItemOne.h"
#include "garage/accomplished/AccomplishedItem.h"
#include "item/ItemOne.h"

namespace jqv::garage {

GarageListValues GarageListValues::of(const WorkingGarageItemOne& item)
{
    return GarageListValues{item.category, item.element, item.jobMask, item.rarity, &item.nativeSkills};
}

GarageListValues GarageListValues::of(const accomplished_item_garage::AccomplishedItem& item)
{
    // Static, so that the pointer stays valid after the return and is not null for an accomplished
    // item without an item.
    static const std::vector<SkillOne> s_noSkills;
    GarageListValues values;
    values.pNativeSkills = &s_noSkills;
    if (!item.pItem) {
        return values;
    }
    // Skills are still read when there is no master record.
    if (item.pItem->src) {
        values.category = item.pItem->src->category;
        values.element = item.pItem->src->element;
        values.jobMask = item.pItem->src->job;
        values.rarity = item.pItem->src->rarity;
    }
    values.pNativeSkills = &item.pItem->getNativeSkills();
    return values;
}

} // namespace jqv::garage
