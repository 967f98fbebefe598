/*
 * Translates between the equipment screens and the sixth-sense module, so that the screens see the
 * port's own entries, item sets and plain codes. Workbench queries work on the workbench the
 * caller passes in, while item sets come from the module's item container, which is reached only
 * after isInitialized has been checked. Results of requests and windows come back through
 * callbacks, which may be empty.
 */
#include "startup/EquipmentSixthSense.h"

#include "gui/WindowManager.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/EquippedItemLayout.h"
#include "sixth_sense/ui/layout/window/ConfirmItemWindowLayout.h"

#include <boost/signals2/connection.hpp>

namespace jqv {

bool EquipmentSixthSense::isEnabled(const sixth_sense::Workbench& workbench) const
{
    return workbench.isEnabled();
}

std::vector<EquipmentSixthSensePort::Entry>
EquipmentSixthSense::listEntries(const sixth_sense::Workbench& workbench) const
{
    std::vector<Entry> entries;
    // A workbench without a list gives the same answer as one with an empty list.
    if (!workbench.getList()) {
        return entries;
    }
    for (const sixth_sense::ListItem& item : workbench.getList()->getEntries()) {
        Entry entry;
        entry.enhancement = item.getAbilityStatusEnhancement();
        // An entry without an item set counts as not equipped, and the first test keeps getId from
        // being called on nothing.
        entry.equipped = item.getItemSet() && item.getItemSet()->getId() == workbench.getEquippedSixthSense();
        // itemStatus keeps its default when the entry holds no item.
        if (const auto held = item.item()) {
            entry.itemStatus = held->get().status;
        }
        entries.push_back(entry);
    }
    return entries;
}

void EquipmentSixthSense::visitItemInventory(sixth_sense::Workbench& workbench)
{
    workbench.visitItemInventory();
}

gui::Component* EquipmentSixthSense::createEquippedItemLayout()
{
    return sixth_sense::EquippedItemLayout::create();
}

void EquipmentSixthSense::showEquipped(gui::Component& layout,
                                       const std::shared_ptr<sixth_sense::Workbench>& pWorkbench)
{
    if (auto* pLayout = dynamic_cast<sixth_sense::EquippedItemLayout*>(&layout)) {
        // The workbench is set first, so that the refresh works on the new one.
        pLayout->setWorkbench(pWorkbench);
        pLayout->refresh();
    }
}

void EquipmentSixthSense::requestItemSets(const ItemSetsCallback& callback)
{
    if (!sixth_sense::isInitialized()) {
        // With no container to ask yet, the port's own default answers.
        EquipmentSixthSensePort::requestItemSets(callback);
        return;
    }
    sixth_sense::getItemContainer().request(
        [callback](sixth_sense::ResultStatus status, const sixth_sense::ItemContainer::ItemSets& sets) {
            if (!callback) {
                return;
            }
            // Only id and level are copied, into sets of the port's type, so the caller's answer
            // is separate from the container's sets.
            ItemSets answer;
            answer.reserve(sets.size());
            for (const auto& pSet : sets) {
                answer.push_back(std::make_shared<ItemSet>(ItemSet{pSet->getId(), pSet->getLevel()}));
            }
            // Success becomes 0 and each other status 1; the sets are passed along in both cases.
            callback(status == sixth_sense::ResultStatus::Success ? 0 : 1, answer);
        });
}

void EquipmentSixthSense::openConfirmItemWindow(const engine::Rect& rect, const Levels& items,
                                                const ConfirmClosed& closed)
{
    // The window's result is reduced to its numeric code before it reaches closed.
    sixth_sense::ConfirmItemWindowLayout::createOrOpen(
        {rect, sixth_sense::ConfirmItemWindowLayout::Pairs(items.begin(), items.end()),
         [closed](const sixth_sense::ConfirmItemWindowLayout::Result& result) {
             if (closed) {
                 closed(static_cast<std::uint32_t>(result.code));
             }
         }});
}

void EquipmentSixthSense::closeConfirmItemWindow()
{
    gui::WindowManager::executeCloseWindow<sixth_sense::ConfirmItemWindowLayout>();
}

std::shared_ptr<void> EquipmentSixthSense::connectItemSetsChanged(const std::function<void()>& changed)
{
    // There is nothing to listen to yet: the caller gets an empty pointer and has to connect again
    // after initialization.
    if (!sixth_sense::isInitialized()) {
        return {};
    }
    // The scoped connection disconnects when its last owner releases it, so the caller must keep
    // the returned pointer for as long as it wants the notices.
    return std::make_shared<boost::signals2::scoped_connection>(
        sixth_sense::getItemContainer().onChanged.connect(
            [changed](const sixth_sense::ItemContainer::ItemSets&) {
                if (changed) {
                    changed();
                }
            }));
}

} // namespace jqv
