/*
 * Gives the equipment screens their sixth-sense data and windows. A workbench is built from the
 * shared containers, and the screens hand it back to read, list, show or send its selection, while
 * windows and requests report through plain callbacks. Calls that reach into the shared data test
 * isInitialized first: createWorkbench and requestItemSets then fall back to the port's own
 * version, and the others answer with 0, false or an empty pointer. Callbacks are captured by
 * value, because they run after the call that took them may have returned.
 */
#include "startup/adapters/item/ItemSixthSense.h"

#include "gui/WindowManager.h"
#include "sixth_sense/ChangeEquippedRequest.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/EquippedItemLayout.h"
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"
#include "sixth_sense/ui/layout/window/ConfirmItemWindowLayout.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"

#include <algorithm>

#include <boost/signals2/connection.hpp>

namespace jqv {
namespace {

constexpr const char* kWorkbenchOwner = "select_equipment";

// Region 1 is PvP and every other number becomes Default, so 0, 2 and -1 all read the default
// region instead of failing.
sixth_sense::EquippedRegion regionOf(int region)
{
    return region == 1 ? sixth_sense::EquippedRegion::PvP : sixth_sense::EquippedRegion::Default;
}

} // namespace

std::shared_ptr<sixth_sense::Workbench>
ItemSixthSense::createWorkbench(const std::shared_ptr<WorkingItemInventory>& pInventory, int region,
                                bool enabled)
{
    if (!sixth_sense::isInitialized()) {
        return EquipmentSixthSensePort::createWorkbench(pInventory, region, enabled);
    }
    // The starting id and the region both go through regionOf, so the workbench opens on what is
    // equipped in its own region. A null result from create is passed on to the caller.
    auto pWorkbench = sixth_sense::Workbench::create(
        pInventory, sixth_sense::getEquippedSixthSense(regionOf(region)), regionOf(region),
        sixth_sense::getSharedItemContainer(), sixth_sense::getSharedSrcCache(),
        sixth_sense::getSharedGroupList(), sixth_sense::getSharedHandBonusTable(), kWorkbenchOwner);
    if (pWorkbench) {
        // The region's event flag both lets its sixth senses count and unseals its views.
        pWorkbench->setEnabled(enabled);
        pWorkbench->setReleased(enabled);
    }
    return pWorkbench;
}

std::uint32_t ItemSixthSense::getEquippedSixthSense(int region) const
{
    return sixth_sense::isInitialized() ? sixth_sense::getEquippedSixthSense(regionOf(region)) : 0;
}

std::uint32_t ItemSixthSense::getSelectedSixthSense(const sixth_sense::Workbench& workbench) const
{
    return workbench.getEquippedSixthSense();
}

MultiID ItemSixthSense::getWorkbenchMusic(const sixth_sense::Workbench& workbench) const
{
    return workbench.getMusicId();
}

void ItemSixthSense::setItemInventory(sixth_sense::Workbench& workbench,
                                      const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    workbench.setItemInventory(pInventory);
}

std::shared_ptr<void>
ItemSixthSense::connectWorkbenchChanged(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                                        const std::function<void()>& changed)
{
    if (!pWorkbench) {
        return {};
    }
    // The handle owns a scoped_connection behind shared_ptr<void>, which still runs the right
    // destructor. Dropping the last copy disconnects the callback, so a caller that ignores the
    // result is disconnected at once.
    return std::make_shared<boost::signals2::scoped_connection>(pWorkbench->onChanged.connect(
        [changed](sixth_sense::Workbench&, const sixth_sense::Workbench::Flags& flags) {
            // A signal that carries no flags is not reported as a change.
            if (!flags.empty() && changed) {
                changed();
            }
        }));
}

bool ItemSixthSense::requestChangeEquipped(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                                           const std::function<void(bool success)>& done)
{
    if (!pWorkbench) {
        return false;
    }
    sixth_sense::ChangeEquippedRequest::requestAsync(
        pWorkbench->getEquippedSixthSense(), pWorkbench->getRegion(),
        [done](const std::shared_ptr<sixth_sense::ChangeEquippedRequest>& pRequest) {
            if (done) {
                // A missing request and every status other than Success are reported alike, as
                // false.
                done(pRequest && pRequest->getStatus() == sixth_sense::ResultStatus::Success);
            }
        });
    return true;
}

void ItemSixthSense::openSelectGroupPage(const engine::Rect& rect,
                                         const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                                         const std::function<void()>& selected)
{
    // A missing workbench is left to the port's own version. Otherwise the page's result is not
    // passed on: selected only tells that the page has answered.
    if (!pWorkbench) {
        EquipmentSixthSensePort::openSelectGroupPage(rect, pWorkbench, selected);
        return;
    }
    sixth_sense::SelectGroupPageLayout::createOrOpen(
        {rect, pWorkbench, [selected](const sixth_sense::SelectGroupPageLayout::Result&) {
             if (selected) {
                 selected();
             }
         }});
}

bool ItemSixthSense::openItemDetail(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                                    const std::function<void(bool changed)>& closed)
{
    if (!pWorkbench || !pWorkbench->getList()) {
        return false;
    }
    const auto& entries = pWorkbench->getList()->getEntries();
    const sixth_sense::ID selected = pWorkbench->getEquippedSixthSense();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [selected](const sixth_sense::ListItem& item) {
            // An entry may have no item set, so that test has to come before the id is read; such
            // entries never match.
            return item.getItemSet() && item.getItemSet()->getId() == selected;
        });
    if (found == entries.end()) {
        return false;
    }
    sixth_sense::ItemDetailWindowLayout::createOrOpen(
        {pWorkbench, *found, [closed](const sixth_sense::ItemDetailWindowLayout::Result& result) {
             if (closed) {
                 // Taking the sixth sense off counts as a change just as swapping it does.
                 closed(result.detach || result.change);
             }
         }});
    return true;
}

// The confirmation window is not closed here; closeConfirmItemWindow does that.
void ItemSixthSense::closeWindows()
{
    gui::WindowManager::executeCloseWindow<sixth_sense::SelectGroupPageLayout>();
    gui::WindowManager::executeCloseWindow<sixth_sense::SelectItemPageLayout>();
}

bool ItemSixthSense::requestMissingSources(const std::vector<std::uint32_t>& ids,
                                           const std::function<void()>& done)
{
    if (!sixth_sense::isInitialized()) {
        return false;
    }
    sixth_sense::SrcCache& cache = sixth_sense::getSrcCache();
    // An empty id list passes all_of and so counts as nothing missing. One uncached id is enough
    // to request the whole list: with ids 3 and 7 and only 7 missing, both are passed to the
    // request.
    if (std::all_of(ids.begin(), ids.end(), [&cache](std::uint32_t id) { return cache.hasCache(id); })) {
        return false;
    }
    // Whatever the cache reports is dropped, so done learns that the request ended but not how.
    return cache.request(std::vector<sixth_sense::ID>(ids.begin(), ids.end()), [done](auto&&...) {
        if (done) {
            done();
        }
    });
}

bool ItemSixthSense::isAvailable() const
{
    return sixth_sense::isInitialized();
}

bool ItemSixthSense::isEnabled(const sixth_sense::Workbench& workbench) const
{
    return workbench.isEnabled();
}

// Entries keep the order of the workbench's list, and a workbench without a list gives an empty
// vector.
std::vector<EquipmentSixthSensePort::Entry>
ItemSixthSense::listEntries(const sixth_sense::Workbench& workbench) const
{
    std::vector<Entry> entries;
    if (!workbench.getList()) {
        return entries;
    }
    for (const sixth_sense::ListItem& item : workbench.getList()->getEntries()) {
        Entry entry;
        entry.enhancement = item.getAbilityStatusEnhancement();
        entry.equipped = item.getItemSet() && item.getItemSet()->getId() == workbench.getEquippedSixthSense();
        // An entry with no item behind it keeps the itemStatus that Entry starts with.
        if (const auto held = item.item()) {
            entry.itemStatus = held->get().status;
        }
        entries.push_back(entry);
    }
    return entries;
}

void ItemSixthSense::visitItemInventory(sixth_sense::Workbench& workbench)
{
    workbench.visitItemInventory();
}

gui::Component* ItemSixthSense::createEquippedItemLayout()
{
    return sixth_sense::EquippedItemLayout::create();
}

void ItemSixthSense::showEquipped(gui::Component& layout,
                                  const std::shared_ptr<sixth_sense::Workbench>& pWorkbench)
{
    // The port knows the layout only as a gui::Component, so its real type is recovered here, and
    // a component of another type is left untouched. The workbench is set before the refresh so
    // that the refresh works on the new one.
    if (auto* pLayout = dynamic_cast<sixth_sense::EquippedItemLayout*>(&layout)) {
        pLayout->setWorkbench(pWorkbench);
        pLayout->refresh();
    }
}

void ItemSixthSense::requestItemSets(const ItemSetsCallback& callback)
{
    if (!sixth_sense::isInitialized()) {
        EquipmentSixthSensePort::requestItemSets(callback);
        return;
    }
    sixth_sense::getItemContainer().request(
        [callback](sixth_sense::ResultStatus status, const sixth_sense::ItemContainer::ItemSets& sets) {
            if (!callback) {
                return;
            }
            ItemSets answer;
            answer.reserve(sets.size());
            for (const auto& pSet : sets) {
                // Id and level are copied into the port's own ItemSet, so the receiver does not
                // hold the container's objects.
                answer.push_back(std::make_shared<ItemSet>(ItemSet{pSet->getId(), pSet->getLevel()}));
            }
            // The port's status is 0 for success and 1 for any other result. The sets that came
            // with a failure are still passed on, so the receiver must look at the status first.
            callback(status == sixth_sense::ResultStatus::Success ? 0 : 1, answer);
        });
}

void ItemSixthSense::openConfirmItemWindow(const engine::Rect& rect, const Levels& items,
                                           const ConfirmClosed& closed)
{
    sixth_sense::ConfirmItemWindowLayout::createOrOpen(
        {rect, sixth_sense::ConfirmItemWindowLayout::Pairs(items.begin(), items.end()),
         [closed](const sixth_sense::ConfirmItemWindowLayout::Result& result) {
             if (closed) {
                 // The result code leaves as a plain number, which spares the port the window's
                 // own type.
                 closed(static_cast<std::uint32_t>(result.code));
             }
         }});
}

void ItemSixthSense::closeConfirmItemWindow()
{
    gui::WindowManager::executeCloseWindow<sixth_sense::ConfirmItemWindowLayout>();
}

std::shared_ptr<void> ItemSixthSense::connectItemSetsChanged(const std::function<void()>& changed)
{
    // Nothing is connected before the sixth sense is initialized and no later attempt is made, so
    // the caller has to connect again afterwards.
    if (!sixth_sense::isInitialized()) {
        return {};
    }
    return std::make_shared<boost::signals2::scoped_connection>(
        sixth_sense::getItemContainer().onChanged.connect(
            [changed](const sixth_sense::ItemContainer::ItemSets&) {
                if (changed) {
                    changed();
                }
            }));
}

} // namespace jqv
