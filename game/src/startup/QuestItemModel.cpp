/*
 * Looks up an owned item by its UID and flattens it into a fresh summary for the quest side.
 * Per-copy values come from the item, while name, icon, category and element come from its shared
 * source record.
 */
#include "startup/QuestItemModel.h"

#include "item/ItemBoxManager.h"
#include "quest/port/ItemSummary.h"

namespace jqv {

std::shared_ptr<ItemSummary> QuestItemModel::findInventoryItem(std::uint64_t uid) const
{
    const ItemBox* pBox = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY);
    // A missing inventory box and an unknown UID end the same way, as an empty pointer.
    const std::shared_ptr<ItemOne> pItem = pBox != nullptr ? pBox->getItemByUID(uid) : nullptr;
    if (!pItem) {
        return {};
    }
    auto pSummary = std::make_shared<ItemSummary>();
    pSummary->uid = pItem->getItemUID();
    pSummary->level = pItem->getLevel();
    pSummary->levelCap = static_cast<int>(pItem->getLevelCap());
    pSummary->levelCapStep = static_cast<int>(pItem->getLevelCapStep());
    pSummary->rarity = pItem->getRarity();
    pSummary->equipCost = static_cast<int>(pItem->getEquipCost());
    if (const std::shared_ptr<ItemSrcOne>& pSrc = pItem->src) {
        pSummary->itemID = pSrc->id;
        pSummary->name = pSrc->name;
        pSummary->description = pSrc->caption;
        pSummary->iconID = pSrc->iconID;
        pSummary->category = static_cast<int>(pSrc->category);
        // Elements 1 to 7 pass through; 0 or 8, for example, becomes neutral.
        pSummary->element = pSrc->element >= 1 && pSrc->element <= 7
                                ? static_cast<ItemElementType>(pSrc->element)
                                : ItemElementType::kNeutral;
    }
    return pSummary;
}

} // namespace jqv
