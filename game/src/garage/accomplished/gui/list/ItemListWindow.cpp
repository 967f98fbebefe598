/*
 * Instantiates the shared list window for this garage's traits and looks kinds up in the window's
 * own list, not in the garage.
 */
#include "garage/accomplished/gui/list/ItemListWindow.h"

#include "garage/gui/list/ItemListWindowBaseImpl.h"

namespace jqv::garage {
template class ItemListWindowBase<accomplished_item_garage::ItemListWindowTraits>;
}

namespace jqv::accomplished_item_garage {

std::shared_ptr<AccomplishedItem> ItemListWindow::getItemFromInventory(const AccomplishedItemID& id) const
{
    return getBox() != nullptr ? getBox()->getItemByID(id) : nullptr;
}

} // namespace jqv::accomplished_item_garage
