/*
 * Passes the detail window's garage calls to the one GarageManager and opens the deposit list for
 * the given items. The list reports its result, or its failure to open, through the same callback.
 */
#include "startup/adapters/item_gui/ItemGuiGarage.h"

#include "garage/GarageManager.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

namespace {

// Despite its name this returns the live manager, not a copy, so handlers and syncs act on the
// shared garage. It is looked up on every call and never stored.
garage::GarageManager& garageCopy()
{
    return *garage::GarageManager::getInstance();
}

} // namespace

bool ItemGuiGarage::isReady() const
{
    return garageCopy().isReady();
}

void ItemGuiGarage::addEventHandler(garage::GarageEventHandler* pHandler)
{
    garageCopy().addEventHandler(pHandler);
}

void ItemGuiGarage::removeEventHandler(garage::GarageEventHandler* pHandler)
{
    garageCopy().removeEventHandler(pHandler);
}

void ItemGuiGarage::syncItemListWithServer()
{
    garageCopy().syncItemListWithServer();
}

std::optional<garage::GarageItemOne> ItemGuiGarage::getItemByID(const garage::GarageItemID& id) const
{
    const garage::GarageItemOne* pStored = garageCopy().getItemByID(id);
    if (pStored == nullptr) {
        return std::nullopt;
    }
    // The caller gets its own copy, which does not follow later changes to the stored item.
    return *pStored;
}

unsigned int ItemGuiGarage::getSameItemCapacity() const
{
    return garageCopy().getSameItemCapacity();
}

unsigned int ItemGuiGarage::getUniqueItemCapacity() const
{
    return garageCopy().getUniqueItemCapacity();
}

unsigned int ItemGuiGarage::getUniqueItemCount() const
{
    return garageCopy().getUniqueItemCount();
}

void ItemGuiGarage::openDepositSelectedItemListWindow(const engine::Rect& rect,
                                                      const std::vector<std::shared_ptr<ItemOne>>& items,
                                                      const DepositClosed& closed)
{
    using List = garage::GarageDepositSelectedItemListWindow;
    auto pInfo = std::make_shared<List::OpenInfoDeposit>();
    pInfo->items = items;
    pInfo->pEvent = std::make_shared<List::Event>();
    // The event arrives as a parameter because capturing pInfo->pEvent in its own callback would
    // make the event own itself and never be freed.
    pInfo->pEvent->callback = [closed](const std::shared_ptr<List::Event>& pEvent) {
        closed(pEvent->resultState);
    };
    // A list that cannot be made answers at once, so the detail window takes its commands back.
    const bool queued = gui::WindowManager::createWindow<List>(
        [closed](const std::shared_ptr<List>& pList) {
            // Creation can still fail after it was queued, so a null list is answered here and a
            // refused queueing below.
            if (!pList) {
                closed(List::kCancelled);
            }
        },
        rect, pInfo);
    if (!queued) {
        closed(List::kCancelled);
    }
}

} // namespace jqv
