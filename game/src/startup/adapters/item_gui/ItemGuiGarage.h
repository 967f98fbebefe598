#pragma once

#include "item_gui/detail/port/EquipmentDetailGaragePort.h"

namespace jqv {

// The garage as the equipment detail window sees it: the client's garage copy, its capacities, and
// the garage's deposit list for the item the window shows.
class ItemGuiGarage final : public EquipmentDetailGaragePort {
public:
    bool isAvailable() const override { return true; }
    bool isReady() const override;
    void addEventHandler(garage::GarageEventHandler* pHandler) override;
    void removeEventHandler(garage::GarageEventHandler* pHandler) override;
    void syncItemListWithServer() override;
    std::optional<garage::GarageItemOne> getItemByID(const garage::GarageItemID& id) const override;
    unsigned int getSameItemCapacity() const override;
    unsigned int getUniqueItemCapacity() const override;
    unsigned int getUniqueItemCount() const override;
    void openDepositSelectedItemListWindow(const engine::Rect& rect,
                                           const std::vector<std::shared_ptr<ItemOne>>& items,
                                           const DepositClosed& closed) override;
};

} // namespace jqv
