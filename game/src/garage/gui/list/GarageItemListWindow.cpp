/*
 * Instantiates the shared list template once for the garage's traits and adds a lookup in the
 * window's box that tolerates a missing box.
 */
#include "garage/gui/list/GarageItemListWindow.h"

#include "garage/gui/list/ItemListWindowBaseImpl.h"

namespace jqv::garage {

template class ItemListWindowBase<GarageItemListWindowTraits>;

WorkingGarageItemOne* GarageItemListWindow::getWorkingItemFromWorkingInventory(const GarageItemID& id) const
{
    return getBox() != nullptr ? getBox()->getItemByID(id) : nullptr;
}

} // namespace jqv::garage
