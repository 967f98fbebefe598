/*
 * Declares the sixth-sense side of the equipment screens' port. The workbench from createWorkbench
 * carries the state that the selection, listing and display calls take back as an argument, while
 * the class itself has no fields.
 */
#pragma once

#include "item/port/EquipmentSixthSensePort.h"

namespace jqv {

// The equipment screens' view of the sixth sense: the workbench and its equipped panel, the player's
// item sets and the confirmation window of sixth-sense levels.
class ItemSixthSense final : public EquipmentSixthSensePort {
public:
    bool isAvailable() const override;
    // The result can be null; test it before passing it to the methods that take a Workbench by
    // reference.
    std::shared_ptr<sixth_sense::Workbench>
    createWorkbench(const std::shared_ptr<WorkingItemInventory>& pInventory, int region,
                    bool enabled) override;
    // Reads what the region has equipped, whereas getSelectedSixthSense reads the workbench, whose
    // choice may not have been sent yet.
    std::uint32_t getEquippedSixthSense(int region) const override;
    std::uint32_t getSelectedSixthSense(const sixth_sense::Workbench& workbench) const override;
    MultiID getWorkbenchMusic(const sixth_sense::Workbench& workbench) const override;
    void setItemInventory(sixth_sense::Workbench& workbench,
                          const std::shared_ptr<WorkingItemInventory>& pInventory) override;
    // The callback stays connected only while the returned handle is held; without a workbench the
    // handle is empty.
    std::shared_ptr<void> connectWorkbenchChanged(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                                                  const std::function<void()>& changed) override;
    // True means the request was started and done hears the outcome; false means there was no
    // workbench and done will not run.
    bool requestChangeEquipped(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                               const std::function<void(bool success)>& done) override;
    void openSelectGroupPage(const engine::Rect& rect,
                             const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                             const std::function<void()>& selected) override;
    // False means that no window was opened, so closed will not be called.
    bool openItemDetail(const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                        const std::function<void(bool changed)>& closed) override;
    void closeWindows() override;
    // Also false when every source is cached already; done does not run then, and the caller can
    // go on at once.
    bool requestMissingSources(const std::vector<std::uint32_t>& ids,
                               const std::function<void()>& done) override;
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
