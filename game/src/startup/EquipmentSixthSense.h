#pragma once

#include "item/port/EquipmentSixthSensePort.h"

namespace jqv {

// The equipment edit's view of the sixth-sense workbench and its equipped panel.
class EquipmentSixthSense final : public EquipmentSixthSensePort {
public:
    bool isAvailable() const override { return true; }
    bool isEnabled(const sixth_sense::Workbench& workbench) const override;
    std::vector<Entry> listEntries(const sixth_sense::Workbench& workbench) const override;
    void visitItemInventory(sixth_sense::Workbench& workbench) override;
    gui::Component* createEquippedItemLayout() override;
    void showEquipped(gui::Component& layout,
                      const std::shared_ptr<sixth_sense::Workbench>& pWorkbench) override;
};

} // namespace jqv
