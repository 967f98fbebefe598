/*
 * Describes the accomplished-item garage to the shared deposit window. The template reads the
 * types, texts and setting keys of `DepositTraits` at compile time and calls its static functions
 * for keys, counts and garage access, so no traits object is ever needed. The window class itself
 * adds just a factory.
 */
#pragma once

#include "garage/accomplished/AccomplishedItem.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/accomplished/EventHandlerImpl.h"
#include "garage/accomplished/gui/DepositSelectedItemListWindow.h"
#include "garage_screens/deposit/DepositItemSelectWindowBase.h"
#include "item/FilterEquipment.h"

#include <utility>
#include <vector>

namespace jqv {
class EquipmentBoardListSetting;
}

namespace jqv::accomplished_item_garage {

struct DepositTraits {
    using Key = AccomplishedItemID;
    using Item = AccomplishedItem;
    using Handler = EventHandler;
    using HandlerImpl = EventHandlerImpl;
    using DepositFilter = FilterDepositAccomplishedItemGarage;
    using SelectedListWindow = DepositSelectedItemListWindow;

    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_deposit_item_select.lua";
    // Serves as the log format itself, with kLayoutFile as its argument, so it must keep exactly
    // one %s.
    static constexpr const char* kLoadFailure =
        "Failed to load [accomplished_item deposit item select window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [accomplished_item deposit item select window].";
    static constexpr const char* kSettingName = "accomplished_item_garage_deposit";
    static constexpr const char* kSelectableMaxKey =
        "accomplished_item_garage_settings.deposit.selectable_max_count";
    static constexpr const char* kWarningKey =
        "accomplished_item_garage_texts.deposit.deposit_auto_select_warning";
    // init copies this into the board list's m_isGarageStockMode.
    static constexpr bool kShowsStockCount = false;

    static AccomplishedItemGarage& garage() { return Garage(); }
    static Key keyOf(const ShallowItemInfo& info);
    static Key keyOf(const Item& item) { return item.id; }
    // One entry stands for a whole kind; its pieces are the uids, so three uids mean three stored.
    static std::uint32_t storedCount(const Item& item)
    {
        return static_cast<std::uint32_t>(item.uids.size());
    }
    static std::uint32_t storedCountOf(const Key& key);
    // Read once per window, when GarageItemsContainSelected takes its starting counts;
    // storedCountOf serves keys that turn up later.
    static std::vector<std::pair<Key, std::uint32_t>> storedCounts();
    // An item the deposit filter accepts whose rarity the options cover.
    static bool isAutoSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo,
                                 const EquipmentBoardListSetting& setting);
};

// The accomplished-item garage's deposit item select window; its cells show no stock count.
class DepositItemSelectWindow : public garage::DepositItemSelectWindowBase<DepositTraits> {
public:
    // Null, logged, when the layout or one of its parts is missing.
    static DepositItemSelectWindow* create(const engine::Rect& rect);

private:
    // Private, so outside code has to go through create, which also runs init.
    DepositItemSelectWindow() = default;
    ~DepositItemSelectWindow() override = default;
};

} // namespace jqv::accomplished_item_garage
