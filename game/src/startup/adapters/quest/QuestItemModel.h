#pragma once

#include "quest/port/ItemModelPort.h"

namespace jqv {

class ItemOne;

// The quest model's view of the item model: the inventory box, the one-shot imaginary requester,
// the lot-item pictures and the element numbering.
class QuestItemModel final : public ItemModelPort {
public:
    ItemElementType toElementType(int code) override;
    std::shared_ptr<ItemSummary> findInventoryItem(std::uint64_t uid) const override;
    bool requestImaginaryItem(const MultiID& itemID, const ItemCallback& callback) override;
    void clearImaginaryRequest() override;
    std::string createLotItemResourcePathIcon(int rarity, int iconID) const override;
    std::string createLotItemResourcePathSubject(int rarity, int iconID) const override;
    InventoryCount countInventory() const override;
    bool isFusionMaterialGrow(int category) const override;
    std::string generatePathFromItemCategory(int category) const override;

    static std::shared_ptr<ItemSummary> toSummary(const ItemOne& item);
};

} // namespace jqv
