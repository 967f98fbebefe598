/*
 * Gives the detail window its access to the garage: queries and handler registration go to the
 * garage manager, and the deposit list is opened through the window manager. The manager is
 * fetched and dereferenced at each call, so it must exist before a method here runs. The deposit
 * list reports through one callback, fed by the list's own event or by a failure to create it.
 */
#include "startup/DetailWindowGarage.h"

#include "garage/GarageManager.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

namespace {

// Despite the name this is a reference to the one manager, so changes made through it take effect
// there.
garage::GarageManager& garageCopy()
{
    return *garage::GarageManager::getInstance();
}

} // namespace

bool DetailWindowGarage::isReady() const
{
    return garageCopy().isReady();
}

void DetailWindowGarage::addEventHandler(garage::GarageEventHandler* pHandler)
{
    garageCopy().addEventHandler(pHandler);
}

void DetailWindowGarage::removeEventHandler(garage::GarageEventHandler* pHandler)
{
    garageCopy().removeEventHandler(pHandler);
}

void DetailWindowGarage::syncItemListWithServer()
{
    garageCopy().syncItemListWithServer();
}

std::optional<garage::GarageItemOne> DetailWindowGarage::getItemByID(const garage::GarageItemID& id) const
{
    const garage::GarageItemOne* pStored = garageCopy().getItemByID(id);
    if (pStored == nullptr) {
        return std::nullopt;
    }
    // Copied out, so the caller's item does not depend on how long the manager keeps its own.
    return *pStored;
}

unsigned int DetailWindowGarage::getSameItemCapacity() const
{
    return garageCopy().getSameItemCapacity();
}

unsigned int DetailWindowGarage::getUniqueItemCapacity() const
{
    return garageCopy().getUniqueItemCapacity();
}

unsigned int DetailWindowGarage::getUniqueItemCount() const
{
    return garageCopy().getUniqueItemCount();
}

void DetailWindowGarage::openDepositSelectedItemListWindow(const engine::Rect& rect,
                                                           const std::vector<std::shared_ptr<ItemOne>>& items,
                                                           const DepositClosed& closed)
{
    using List = garage::GarageDepositSelectedItemListWindow;
    auto pInfo = std::make_shared<List::OpenInfoDeposit>();
    pInfo->items = items;
    pInfo->pEvent = std::make_shared<List::Event>();
    // closed is captured by value, since the event can come after this method has returned.
    pInfo->pEvent->callback = [closed](const std::shared_ptr<List::Event>& pEvent) {
        closed(pEvent->resultState);
    };
    // A list that cannot be made answers at once, so the detail window takes its commands back.
    const bool queued = gui::WindowManager::createWindow<List>(
        [closed](const std::shared_ptr<List>& pList) {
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
