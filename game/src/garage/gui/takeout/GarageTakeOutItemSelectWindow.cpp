/*
 * Supplies what the shared take-out window leaves to this garage: its change handler, its key
 * filter, the stored count and the two windows it opens. A count chosen in the count select window
 * comes back through onSelectTakeOutCount() and becomes a selection. The decision turns the
 * selection into a list of kinds and counts for the take-out list window, whose answer returns
 * through onCloseSelectedItemListWindow() to the base class.
 */
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"

#include "engine/base/WeakRef.h"
#include "garage/GarageItemOne.h"
#include "garage/gui/list/ItemListWindowBaseImpl.h"
#include "garage/gui/takeout/GarageTakeOutSelectedItemListWindow.h"
#include "garage/gui/takeout/TakeOutItemSelectWindowBaseImpl.h"
#include "gui/WindowManager.h"

#include <algorithm>
#include <unordered_set>

namespace jqv::garage {

// Additions and removals of a kind both lead to the same callback; which kind it was is dropped.
std::unique_ptr<GarageEventHandlerImpl>
GarageTakeOutItemSelectWindowTraits::makeGarageHandler(const std::function<void()>& kindsChanged)
{
    auto pHandler = std::make_unique<GarageEventHandlerImpl>();
    pHandler->onAdded = [kindsChanged](const GarageItemOne&) { kindsChanged(); };
    pHandler->onRemoved = [kindsChanged](const GarageItemOne&) { kindsChanged(); };
    return pHandler;
}

// Wraps a test on keys as a filter on rows. A null row fails it before its id is read.
std::shared_ptr<FilterBase>
GarageTakeOutItemSelectWindowTraits::makeKeyFilter(std::function<bool(const Key&)> keeps)
{
    return std::make_shared<FilterByFunction>(
        [keeps = std::move(keeps)](const WorkingGarageItemOne* pItem) {
            return pItem != nullptr && keeps(pItem->id);
        },
        nullptr);
}

// Emits the template's members here, from the definitions in the Impl header, so that users of the
// class need just the plain header.
template class TakeOutItemSelectWindowBase<GarageTakeOutItemSelectWindowTraits>;

GarageTakeOutItemSelectWindow* GarageTakeOutItemSelectWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new GarageTakeOutItemSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// Writes count only when it returns true; a key without a row, or a row without a garage item,
// leaves it untouched.
bool GarageTakeOutItemSelectWindow::findStoredCount(const GarageItemID& id, unsigned& count) const
{
    const WorkingGarageItemOne* pRow = getWorkingItemFromWorkingInventory(id);
    const GarageItemOne* pKind = pRow != nullptr ? pRow->getGarageItemOne() : nullptr;
    if (pKind == nullptr) {
        return false;
    }
    count = pKind->count;
    return true;
}

// The key travels in the event, so the answer can be matched to its kind without this window
// remembering it.
void GarageTakeOutItemSelectWindow::openCountSelectWindow(const GarageItemID& id, unsigned maximum)
{
    auto pEvent = std::make_shared<GarageCountSelectWindow::Event>();
    pEvent->key = id;
    pEvent->callback = engine::weakCallback(this, &GarageTakeOutItemSelectWindow::onSelectTakeOutCount);
    gui::WindowManager::createWindow<GarageCountSelectWindow>(
        nullptr, getLayoutRect(), GarageCountSelectWindow::OpenInfo{maximum, pEvent});
}

// Any result state other than kDecided leaves the selection as it was.
void GarageTakeOutItemSelectWindow::onSelectTakeOutCount(GarageCountSelectWindow::Event* pEvent)
{
    if (pEvent != nullptr && pEvent->resultState == GarageCountSelectWindow::kDecided) {
        setSelectedItem(pEvent->key, true, pEvent->count, true);
    }
}

void GarageTakeOutItemSelectWindow::openSelectedItemListWindow()
{
    auto pInfo = std::make_shared<GarageTakeOutSelectedItemListWindow::OpenInfoTakeOut>();
    pInfo->iconsTouchable = true;
    // One entry per selected key, even if a kind were listed twice.
    std::unordered_set<GarageItemID, GarageItemID::Hash> taken;
    // Walks the displayed rows, not the selection, so the entries come out in display order.
    for (const std::shared_ptr<WorkingGarageItemOne>& pRow : getBoardList()->getDisplayItems()) {
        if (!pRow || taken.count(pRow->id) != 0) {
            continue;
        }
        const auto found = std::find_if(getSelectedInfos().begin(), getSelectedInfos().end(),
                                        [&pRow](const SelectedInfo& info) { return info.id == pRow->id; });
        const GarageItemOne* pKind = pRow->getGarageItemOne();
        if (found == getSelectedInfos().end() || pKind == nullptr) {
            continue;
        }
        taken.insert(pRow->id);
        // A new object carries the selected count, not the stored one: with 10 stored and 3
        // selected, the entry says 3. The item itself is the one the stored kind points to.
        pInfo->items.push_back(
            std::make_shared<GarageItemOne>(GarageItemOne{found->count, pRow->id, pKind->pItem}));
    }
    pInfo->pEvent = std::make_shared<GarageSelectedItemListWindow::Event>();
    pInfo->pEvent->callback =
        engine::weakCallback(this, &GarageTakeOutItemSelectWindow::onCloseSelectedItemListWindow);
    gui::WindowManager::createWindow<GarageTakeOutSelectedItemListWindow>(nullptr, getLayoutRect(), pInfo);
}

void GarageTakeOutItemSelectWindow::onCloseSelectedItemListWindow(
    const std::shared_ptr<GarageSelectedItemListWindow::Event>& pEvent)
{
    if (pEvent) {
        onCloseSelectedItemList(pEvent->resultState);
    }
}

} // namespace jqv::garage
