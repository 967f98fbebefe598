#pragma once

#include "item/port/EquipmentSixthSensePort.h"

namespace jqv {

// The equipment screens' view of the sixth sense: the workbench and its equipped panel, the player's
// item sets and the confirmation window of sixth-sense levels.
class EquipmentSixthSense final : public EquipmentSixthSensePort {
public:
    bool isAvailable() const override { return true; }
    bool isEnabled(const sixth_sense::Workbench& workbench) const override;
    std::vector<Entry> listEntries(const sixth_sense::Workbench& workbench) const override;
    void visitItemInventory(sixth_sense::Workbench& workbench) override;
    gui::Component* createEquippedItemLayout() override;
    void showEquipped(gui::Component& layout,
                      const std::shared_ptr<sixth_sense::Workbench>& pWorkbench) override;
    void requestItemSets(const ItemSetsCallback& callback) override;
    void openConfirmItemWindow(const engine::Rect& rect, const Levels& items,
                               const ConfirmClosed& closed) override;
    void closeConfirmItemWindow() override;
    std::shared_ptr<void> connectItemSetsChanged(const std::function<void()>& changed) override;
};

} // namespace jqv
