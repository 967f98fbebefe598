/*
 * Copies the values a list filters and sorts by out of the stored item, so that reading them needs
 * no garage lookup; getGarageItemOne alone goes back to the garage, by id.
 */
#include "garage/WorkingGarageItemOne.h"

#include "garage/GarageItemOne.h"
#include "garage/GarageManager.h"
#include "item/ItemOne.h"

namespace jqv::garage {

WorkingGarageItemOne::WorkingGarageItemOne(const GarageItemOne& item)
{
    updateInfo(item);
}

void WorkingGarageItemOne::updateInfo(const GarageItemOne& item)
{
    id = item.id;
    if (!item.pItem || item.pItem == m_pDescribed) {
        return;
    }
    m_pDescribed = item.pItem;
    // Without a master record the four values stay as they were, which is zero in a new row.
    if (item.pItem->src) {
        category = item.pItem->src->category;
        element = item.pItem->src->element;
        jobMask = item.pItem->src->job;
        rarity = item.pItem->src->rarity;
    }
    nativeSkills = item.pItem->getNativeSkills();
}

GarageItemOne* WorkingGarageItemOne::getGarageItemOne() const
{
    return GarageManager::getInstance()->getItemByID(id);
}

} // namespace jqv::garage
