#pragma once

#include "garage/GarageEventHandlerImpl.h"
#include "garage/GarageItemID.h"
#include "garage/GarageItemOne.h"
#include "garage/GarageManager.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "garage_screens/deposit/DepositItemSelectWindowBase.h"
#include "item/FilterEquipment.h"

#include <utility>
#include <vector>

namespace jqv {
class EquipmentBoardListSetting;
}

namespace jqv::garage {

struct GarageDepositTraits {
    using Key = GarageItemID;
    using Item = GarageItemOne;
    using Handler = GarageEventHandler;
    using HandlerImpl = GarageEventHandlerImpl;
    using DepositFilter = FilterDepositGarage;
    using SelectedListWindow = GarageDepositSelectedItemListWindow;

    static constexpr const char* kLayoutFile = "gui/garage/garage_deposit_item_select.lua";
    static constexpr const char* kLoadFailure = "Failed to load [garage deposit item select window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [garage deposit item select window].";
    static constexpr const char* kSettingName = "garage_deposit";
    static constexpr const char* kSelectableMaxKey = "garage_settings.deposit.selectable_max_count";
    static constexpr const char* kWarningKey = "garage_texts.deposit.deposit_auto_select_warning";
    static constexpr bool kShowsStockCount = true;

    static GarageManager& garage() { return *GarageManager::getInstance(); }
    static Key keyOf(const ShallowItemInfo& info) { return GarageItemID::convert(info); }
    static Key keyOf(const Item& item) { return item.id; }
    static std::uint32_t storedCount(const Item& item) { return item.count; }
    static std::uint32_t storedCountOf(const Key& key);
    static std::vector<std::pair<Key, std::uint32_t>> storedCounts();
    // A fresh item (level 1, no experience, no skill above level 1) of rarity 2 or more that the
    // options cover.
    static bool isAutoSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo,
                                 const EquipmentBoardListSetting& setting);
};

// The garage's deposit item select window; its board cells show the garage's stock of each item.
class GarageDepositItemSelectWindow : public DepositItemSelectWindowBase<GarageDepositTraits> {
public:
    // Null, logged, when the layout or one of its parts is missing.
    static GarageDepositItemSelectWindow* create(const engine::Rect& rect);

private:
    GarageDepositItemSelectWindow() = default;
    ~GarageDepositItemSelectWindow() override = default;
};

} // namespace jqv::garage
