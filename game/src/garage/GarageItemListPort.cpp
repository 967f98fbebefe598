/*
 * Answers the item lists from the garage manager's current copy; a kind that the copy does not
 * hold counts as a stock of 0.
 */
#include "garage/GarageItemListPort.h"

#include "garage/GarageManager.h"

namespace jqv::garage {

bool GarageItemListPort::isReady() const
{
    return GarageManager::getInstance()->isReady();
}

unsigned int GarageItemListPort::getStockCount(const MultiID& masterId, unsigned int levelCapStep) const
{
    const GarageItemOne* pKind =
        GarageManager::getInstance()->getItemByID(GarageItemID(masterId, levelCapStep));
    return pKind == nullptr ? 0 : pKind->count;
}

} // namespace jqv::garage
