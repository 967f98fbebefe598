/*
 * Binds the shared take-out window to the garage of GarageItemID keys. The traits give the base
 * template its types, texts, manager and factories at compile time, while the window class
 * overrides the virtual steps that need this garage's own rows and windows. The two public on...
 * methods receive the answers of the windows those steps open.
 */
#pragma once

#include "garage/FilterByFunction.h"
#include "garage/GarageEventHandlerImpl.h"
#include "garage/GarageManager.h"
#include "garage/gui/GarageCountSelectWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "garage/gui/list/GarageItemListWindow.h"
#include "garage/gui/takeout/TakeOutItemSelectWindowBase.h"

#include <functional>
#include <memory>

namespace jqv::garage {

// Has no state of its own: the members are types, constants and static functions, so the base uses
// it without an instance.
struct GarageTakeOutItemSelectWindowTraits {
    using ListWindow = GarageItemListWindow;
    using Key = GarageItemID;
    using Board = GarageItemBoardOne;
    using GarageHandler = GarageEventHandlerImpl;
    // The layout file fills the %s in kLoadFailure.
    static constexpr const char* kLayoutFile = "gui/garage/garage_takeout_item_select.lua";
    static constexpr const char* kLoadFailure = "Failed to load [garage takeout item select window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [garage takeout item select window].";
    static constexpr const char* kMaxCountKey = "garage_settings.takeout.selectable_max_count";

    static GarageManager* copy() { return GarageManager::getInstance(); }
    // The two overloads let the base template get a key the same way from a drawn board or from a
    // list row.
    static Key keyOf(const Board& board) { return board.getGarageItemID(); }
    static Key keyOf(const WorkingGarageItemOne& item) { return item.id; }
    static std::unique_ptr<GarageHandler> makeGarageHandler(const std::function<void()>& kindsChanged);
    static std::shared_ptr<FilterBase> makeKeyFilter(std::function<bool(const Key&)> keeps);
};

// The garage's take-out list: stored kinds chosen within the inventory's free space.
class GarageTakeOutItemSelectWindow
    : public TakeOutItemSelectWindowBase<GarageTakeOutItemSelectWindowTraits> {
public:
    // Null, logged, when a layout or one of its parts is missing.
    static GarageTakeOutItemSelectWindow* create(const engine::Rect& rect);

    void onSelectTakeOutCount(GarageCountSelectWindow::Event* pEvent);
    void onCloseSelectedItemListWindow(const std::shared_ptr<GarageSelectedItemListWindow::Event>& pEvent);

protected:
    bool findStoredCount(const GarageItemID& id, unsigned& count) const override;
    void openCountSelectWindow(const GarageItemID& id, unsigned maximum) override;
    void openSelectedItemListWindow() override;

private:
    // Private, so that windows are made through create(), which also runs init().
    GarageTakeOutItemSelectWindow() = default;
    ~GarageTakeOutItemSelectWindow() override = default;
};

} // namespace jqv::garage
