/*
 * Supplies the garage's side of the shared deposit window: how many of an item are stored and
 * which items auto-select may pick. Counts are read from the garage manager at each call and
 * nothing is kept here, so a caller that holds on to them must ask again after the stock changes.
 */
#include "garage_screens/deposit/GarageDepositItemSelectWindow.h"

#include "garage_screens/deposit/DepositItemSelectWindowBaseImpl.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"

#include <algorithm>

namespace jqv::garage {

template class DepositItemSelectWindowBase<GarageDepositTraits>;

std::uint32_t GarageDepositTraits::storedCountOf(const Key& key)
{
    // An item the garage does not hold counts as 0, not as an error.
    const GarageItemOne* pItem = garage().getItemByID(key);
    return pItem ? pItem->count : 0;
}

std::vector<std::pair<GarageItemID, std::uint32_t>> GarageDepositTraits::storedCounts()
{
    std::vector<GarageItemOne*> items;
    garage().enumItems(items);
    std::vector<std::pair<Key, std::uint32_t>> counts;
    counts.reserve(items.size());
    for (const GarageItemOne* pItem : items) {
        if (pItem != nullptr) {
            counts.emplace_back(pItem->id, pItem->count);
        }
    }
    return counts;
}

bool GarageDepositTraits::isAutoSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo,
                                           const EquipmentBoardListSetting& setting)
{
    const ShallowItemInfo& info = *pInfo;
    const bool grownSkill = std::any_of(info.skills.begin(), info.skills.end(),
                                        [](const SkillOne& skill) { return skill.level > 1; });
    // A rarity 2 item at level 1 with 0 exp passes if the setting covers rarity 2; a single skill
    // at level 2 rejects it.
    return info.level == 1 && info.exp == 0 && !grownSkill && info.rarity >= 2 &&
           setting.isAutoSelectOptionRarity(info.rarity);
}

GarageDepositItemSelectWindow* GarageDepositItemSelectWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new GarageDepositItemSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

} // namespace jqv::garage
