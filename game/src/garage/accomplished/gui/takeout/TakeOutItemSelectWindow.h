/*
 * Supplies the accomplished-item garage's take-out selection with what the shared template base is
 * parameterised on: the traits struct names the list, key, board and garage listener, the layout
 * and log texts, and the functions that turn a board or a stored item into its key. The listener
 * reduces adding and removing to one callback without arguments, so its owner learns that the
 * garage changed but not which item did. The window class adds callbacks for the follow-up windows
 * and overrides the base's hooks.
 */
#pragma once

#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/EventHandler.h"
#include "garage/accomplished/gui/CountSelectWindow.h"
#include "garage/accomplished/gui/list/ItemListWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "garage/gui/takeout/TakeOutItemSelectWindowBase.h"

#include <functional>
#include <memory>

namespace jqv::garage {
class FilterBase;
}

namespace jqv::accomplished_item_garage {

// Tells of stored kinds coming and going.
class TakeOutKindsHandler : public EventHandler {
public:
    // kindsChanged must hold a target: both notifications call it unchecked, and calling an empty
    // std::function throws std::bad_function_call.
    explicit TakeOutKindsHandler(std::function<void()> kindsChanged) : m_kindsChanged(std::move(kindsChanged))
    {
    }
    void onGarageItemAdded(const AccomplishedItem& /*item*/) override { m_kindsChanged(); }
    void onGarageItemRemoved(const AccomplishedItem& /*item*/) override { m_kindsChanged(); }

private:
    std::function<void()> m_kindsChanged;
};

struct TakeOutItemSelectWindowTraits {
    using ListWindow = ItemListWindow;
    using Key = AccomplishedItemID;
    using Board = ItemBoardOne;
    using GarageHandler = TakeOutKindsHandler;
    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_takeout_item_select.lua";
    static constexpr const char* kLoadFailure =
        "Failed to load [accomplished_item takeout item select window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [accomplished_item takeout item select window].";
    static constexpr const char* kMaxCountKey =
        "accomplished_item_garage_settings.takeout.selectable_max_count";

    // Gives the address of the object that Garage() refers to, not a duplicate, so changes made
    // through the pointer reach the garage itself.
    static AccomplishedItemGarage* copy() { return &Garage(); }
    // Both overloads yield the same key type, so a board on screen and an item in storage can be
    // matched by id.
    static Key keyOf(const Board& board) { return board.getItemID(); }
    static Key keyOf(const AccomplishedItem& item) { return item.id; }
    static std::unique_ptr<GarageHandler> makeGarageHandler(const std::function<void()>& kindsChanged)
    {
        return std::make_unique<GarageHandler>(kindsChanged);
    }
    static std::shared_ptr<garage::FilterBase> makeKeyFilter(std::function<bool(const Key&)> keeps);
};

// The accomplished-item garage's take-out list: stored items chosen by kind within the inventory's
// free space.
class TakeOutItemSelectWindow : public garage::TakeOutItemSelectWindowBase<TakeOutItemSelectWindowTraits> {
public:
    // Null, logged, when a layout or one of its parts is missing.
    static TakeOutItemSelectWindow* create(const engine::Rect& rect);

    void onSelectTakeOutCount(CountSelectWindow::Event* pEvent);
    void
    onCloseSelectedItemListWindow(const std::shared_ptr<garage::GarageSelectedItemListWindow::Event>& pEvent);

protected:
    bool findStoredCount(const AccomplishedItemID& id, unsigned& count) const override;
    void openCountSelectWindow(const AccomplishedItemID& id, unsigned maximum) override;
    void openSelectedItemListWindow() override;

private:
    TakeOutItemSelectWindow() = default;
    ~TakeOutItemSelectWindow() override = default;
};

} // namespace jqv::accomplished_item_garage
