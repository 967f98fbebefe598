/*
 * Binds the shared deposit selection window to the accomplished-item garage. It instantiates the
 * template for `DepositTraits` and supplies the lookups the template calls: an inventory item's
 * garage key, stored counts and the automatic selection test.
 */
#include "garage_screens/accomplished/DepositItemSelectWindow.h"

#include "garage_screens/deposit/DepositItemSelectWindowBaseImpl.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"

namespace jqv::garage {

// Emits the template's members in this source, which is why the Impl header is included here.
template class DepositItemSelectWindowBase<accomplished_item_garage::DepositTraits>;

} // namespace jqv::garage

namespace jqv::accomplished_item_garage {

AccomplishedItemID DepositTraits::keyOf(const ShallowItemInfo& info)
{
    // Items with the same id but different level cap steps get different keys and so count as
    // separate kinds.
    return AccomplishedItemID(info.id, static_cast<std::uint32_t>(info.levelCapStep));
}

std::uint32_t DepositTraits::storedCountOf(const Key& key)
{
    const std::shared_ptr<AccomplishedItem> pItem = garage().getItemByID(key);
    // A key the garage does not hold counts as 0 stored.
    return pItem ? storedCount(*pItem) : 0;
}

std::vector<std::pair<AccomplishedItemID, std::uint32_t>> DepositTraits::storedCounts()
{
    std::vector<std::pair<Key, std::uint32_t>> counts;
    for (const std::shared_ptr<AccomplishedItem>& pItem : garage().enumItems()) {
        if (pItem) {
            counts.emplace_back(pItem->id, storedCount(*pItem));
        }
    }
    return counts;
}

bool DepositTraits::isAutoSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo,
                                     const EquipmentBoardListSetting& setting)
{
    return FilterDepositAccomplishedItemGarage()(pInfo) && setting.isAutoSelectOptionRarity(pInfo->rarity);
}

DepositItemSelectWindow* DepositItemSelectWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new DepositItemSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

} // namespace jqv::accomplished_item_garage
