/*
 * Answers the quest model's item questions from the item boxes, the item server and the item
 * tables. Owned and imaginary items both pass through toSummary, which copies them into an
 * ItemSummary, so the quest side never holds an ItemOne. Inventory lookups answer at once, while
 * imaginary items come through a callback. Categories arrive as plain ints and are cast to the
 * item model's IDs.
 */
#include "startup/adapters/quest/QuestItemModel.h"

#include "item/ItemBoxManager.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemPaths.h"
#include "item/NetworkClient.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "network/item/GetItems_Response.h"
#include "quest/port/ItemSummary.h"

namespace jqv {

ItemElementType QuestItemModel::toElementType(int code)
{
    return item::NetworkClient::toElementType(GmClProto::element_type(code));
}

std::shared_ptr<ItemSummary> QuestItemModel::toSummary(const ItemOne& item)
{
    auto pSummary = std::make_shared<ItemSummary>();
    pSummary->uid = item.getItemUID();
    pSummary->level = item.getLevel();
    pSummary->levelCap = static_cast<int>(item.getLevelCap());
    pSummary->levelCapStep = static_cast<int>(item.getLevelCapStep());
    pSummary->rarity = item.getRarity();
    pSummary->equipCost = static_cast<int>(item.getEquipCost());
    // An item without source data still gives a summary, but the fields from the item ID to the
    // element then keep the defaults of ItemSummary.
    if (const std::shared_ptr<ItemSrcOne>& pSrc = item.src) {
        pSummary->itemID = pSrc->id;
        pSummary->name = pSrc->name;
        pSummary->description = pSrc->caption;
        pSummary->iconID = pSrc->iconID;
        pSummary->category = static_cast<int>(pSrc->category);
        // Only 1 to 7 are taken over as element values: 3 becomes the enum value 3, while 0 or 8
        // becomes kNeutral, so no out-of-range number is cast.
        pSummary->element = pSrc->element >= 1 && pSrc->element <= 7
                                ? static_cast<ItemElementType>(pSrc->element)
                                : ItemElementType::kNeutral;
    }
    return pSummary;
}

std::shared_ptr<ItemSummary> QuestItemModel::findInventoryItem(std::uint64_t uid) const
{
    const ItemBox* pBox = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY);
    // A missing box and an unknown UID both end in a null result.
    const std::shared_ptr<ItemOne> pItem = pBox != nullptr ? pBox->getItemByUID(uid) : nullptr;
    return pItem ? toSummary(*pItem) : nullptr;
}

bool QuestItemModel::requestImaginaryItem(const MultiID& itemID, const ItemCallback& callback)
{
    // The callback is captured by value, because the caller's reference may be gone when the
    // answer arrives.
    return item::ItemImaginaryRequester::request({itemID}, [callback](GetItems_Response* pResponse) {
        std::shared_ptr<ItemSummary> pSummary;
        if (pResponse != nullptr && pResponse->result.value == GmClProto::item_result::OK) {
            // One ID was requested, so the first entry marked OK is used and the rest are ignored;
            // with results failed, OK, OK the second entry is taken.
            for (const auto& entry : pResponse->items.get()) {
                if (entry.result.value == GmClProto::item_result::OK) {
                    pSummary = toSummary(item::NetworkClient::toItemOne(entry.item));
                    break;
                }
            }
        }
        // Runs on failure as well: a null response, a bad overall result or no usable entry gives
        // a null summary, so the caller must check it.
        if (callback) {
            callback(pSummary);
        }
    });
}

void QuestItemModel::clearImaginaryRequest()
{
    item::ItemImaginaryRequester::clear();
}

std::string QuestItemModel::createLotItemResourcePathIcon(int rarity, int iconID) const
{
    return item::createLotItemResourcePathIcon(rarity, iconID);
}

std::string QuestItemModel::createLotItemResourcePathSubject(int rarity, int iconID) const
{
    return item::createLotItemResourcePathSubject(rarity, iconID);
}

InventoryCount QuestItemModel::countInventory() const
{
    // Before the boxes are initialized there is nothing to count, so a default count is returned
    // without building the inventory.
    if (!ItemBoxManager::isInitialized()) {
        return {};
    }
    const WorkingItemInventory inventory(nullptr);
    const item::InventoryCountInfo info(inventory);
    return {info.getCount(), info.getCapacity()};
}

// The category is first looked up in the category table, as the filter works on the table's entry
// and not on the ID.
bool QuestItemModel::isFusionMaterialGrow(int category) const
{
    return item::category::filter::FusionMaterialGrow(
        item::category::CategoryTable::findCategory(static_cast<item::category::ID>(category)));
}

std::string QuestItemModel::generatePathFromItemCategory(int category) const
{
    return item::generatePathFromItemCategory(static_cast<item::category::ID>(category));
}

} // namespace jqv
