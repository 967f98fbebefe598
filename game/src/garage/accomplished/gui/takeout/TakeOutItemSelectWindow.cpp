/*
 * Lets the player choose stored kinds and counts, then opens the list that confirms the take-out.
 * The shared base keeps the selection; this class supplies what depends on the kind, namely its
 * stock, the count pop-up and the chosen uids. A count comes back through the pop-up's event and
 * enters the selection. The confirming list reports its result through a second event, which goes
 * on to the base.
 */
#include "garage/accomplished/gui/takeout/TakeOutItemSelectWindow.h"

#include "engine/base/WeakRef.h"
#include "garage/FilterByFunction.h"
#include "garage/accomplished/gui/takeout/TakeOutSelectedItemListWindow.h"
#include "garage/gui/list/ItemListWindowBaseImpl.h"
#include "garage/gui/takeout/TakeOutItemSelectWindowBaseImpl.h"
#include "gui/WindowManager.h"

#include <algorithm>
#include <unordered_set>

namespace jqv::accomplished_item_garage {

// Wraps a test on keys as a filter on kinds, so the base can filter without knowing the kind's
// type. The test is moved into the filter, which then owns it, and a null kind is rejected before
// its id is read.
std::shared_ptr<garage::FilterBase>
TakeOutItemSelectWindowTraits::makeKeyFilter(std::function<bool(const Key&)> keeps)
{
    return std::make_shared<garage::FilterByFunction>(
        nullptr, [keeps = std::move(keeps)](const std::shared_ptr<AccomplishedItem>& pItem) {
            return pItem != nullptr && keeps(pItem->id);
        });
}

} // namespace jqv::accomplished_item_garage

namespace jqv::garage {
template class TakeOutItemSelectWindowBase<accomplished_item_garage::TakeOutItemSelectWindowTraits>;
}

namespace jqv::accomplished_item_garage {

TakeOutItemSelectWindow* TakeOutItemSelectWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new TakeOutItemSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// The count is written only on success; on false the caller's variable keeps its old value.
bool TakeOutItemSelectWindow::findStoredCount(const AccomplishedItemID& id, unsigned& count) const
{
    const std::shared_ptr<AccomplishedItem> pKind = getItemFromInventory(id);
    if (!pKind) {
        return false;
    }
    count = static_cast<unsigned>(pKind->uids.size());
    return true;
}

void TakeOutItemSelectWindow::openCountSelectWindow(const AccomplishedItemID& id, unsigned maximum)
{
    auto pEvent = std::make_shared<CountSelectWindow::Event>();
    pEvent->key = id;
    // The callback refers to this window weakly, so an open pop-up neither keeps it alive nor
    // calls it once it is gone.
    pEvent->callback = engine::weakCallback(this, &TakeOutItemSelectWindow::onSelectTakeOutCount);
    gui::WindowManager::createWindow<CountSelectWindow>(nullptr, getLayoutRect(),
                                                        CountSelectWindow::OpenInfo{maximum, pEvent});
}

void TakeOutItemSelectWindow::onSelectTakeOutCount(CountSelectWindow::Event* pEvent)
{
    // Any other outcome, such as a cancel, leaves the selection as it was.
    if (pEvent != nullptr && pEvent->resultState == CountSelectWindow::kDecided) {
        setSelectedItem(pEvent->key, true, pEvent->count, true);
    }
}

void TakeOutItemSelectWindow::openSelectedItemListWindow()
{
    auto pInfo = std::make_shared<TakeOutSelectedItemListWindow::OpenInfoTakeOut>();
    // One entry per selected key, even if a kind were listed twice.
    std::unordered_set<AccomplishedItemID, AccomplishedItemID::Hash> taken;
    // Walking the displayed kinds, not the selection, gives the entries the order seen on screen.
    // A selected key that isn't among the displayed kinds gets no entry.
    for (const std::shared_ptr<AccomplishedItem>& pKind : getBoardList()->getDisplayItems()) {
        if (!pKind || taken.count(pKind->id) != 0) {
            continue;
        }
        const auto found = std::find_if(getSelectedInfos().begin(), getSelectedInfos().end(),
                                        [&pKind](const SelectedInfo& info) { return info.id == pKind->id; });
        if (found == getSelectedInfos().end()) {
            continue;
        }
        taken.insert(pKind->id);
        // A new kind is built with the same id and item but just the uids picked for the chosen
        // count, so the stored kind keeps its full stock. With five uids stored and a count of 2,
        // selectUIDs is asked for 2.
        pInfo->items.push_back(
            std::make_shared<AccomplishedItem>(pKind->id, pKind->pItem, pKind->selectUIDs(found->count)));
    }
    // The event is attached before the window is created, so the list has its way back from the
    // start.
    pInfo->pEvent = std::make_shared<garage::GarageSelectedItemListWindow::Event>();
    pInfo->pEvent->callback =
        engine::weakCallback(this, &TakeOutItemSelectWindow::onCloseSelectedItemListWindow);
    gui::WindowManager::createWindow<TakeOutSelectedItemListWindow>(nullptr, getLayoutRect(), pInfo);
}

void TakeOutItemSelectWindow::onCloseSelectedItemListWindow(
    const std::shared_ptr<garage::GarageSelectedItemListWindow::Event>& pEvent)
{
    if (pEvent) {
        // Only the result state matters to the base; the rest of the event is not passed on.
        onCloseSelectedItemList(pEvent->resultState);
    }
}

} // namespace jqv::accomplished_item_garage
