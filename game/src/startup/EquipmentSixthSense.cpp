#include "startup/EquipmentSixthSense.h"

#include "sixth_sense/ListItem.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/EquippedItemLayout.h"

namespace jqv {

bool EquipmentSixthSense::isEnabled(const sixth_sense::Workbench& workbench) const
{
    return workbench.isEnabled();
}

std::vector<EquipmentSixthSensePort::Entry>
EquipmentSixthSense::listEntries(const sixth_sense::Workbench& workbench) const
{
    std::vector<Entry> entries;
    if (!workbench.getList()) {
        return entries;
    }
    for (const sixth_sense::ListItem& item : workbench.getList()->getEntries()) {
        Entry entry;
        entry.enhancement = item.getAbilityStatusEnhancement();
        entry.equipped = item.getItemSet() && item.getItemSet()->getId() == workbench.getEquippedSixthSense();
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
        pLayout->setWorkbench(pWorkbench);
        pLayout->refresh();
    }
}

} // namespace jqv
