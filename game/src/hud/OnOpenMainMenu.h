#pragma once

#include "gui/WindowManager.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/ItemTablesPort.h"

#include "engine/math/Rect.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace jqv {

// A main menu page that is a window class of its own.
template <class T> struct StackedWindowPage {
    static bool isStacked() { return gui::WindowManager::searchWindow<T>() != nullptr; }
    static void create(const engine::Rect& rect)
    {
        gui::WindowManager::createWindow<T>(gui::WindowManager::CreateCallback<T>(), rect);
    }
};

// A main menu page of a feature built above the HUD.
template <FeatureWindow kWindow> struct FeatureWindowPage {
    static bool isStacked() { return FeaturePorts::get<FeatureWindowsPort>().isStacked(kWindow); }
    static void create(const engine::Rect& rect)
    {
        FeaturePorts::get<FeatureWindowsPort>().createWindow(kWindow, rect, nullptr);
    }
};

constexpr gui::WindowManager::CloseAllMode kCloseAllMenuContent =
    static_cast<gui::WindowManager::CloseAllMode>(9);
constexpr gui::WindowManager::CloseAllMode kCloseAllFeaturePage =
    static_cast<gui::WindowManager::CloseAllMode>(10);
constexpr gui::WindowManager::CloseAllMode kCloseAllMainMenuPage =
    static_cast<gui::WindowManager::CloseAllMode>(11);

// Opens the main menu page once the item category table is initialised and the PvP equipment sets
// are loaded: the main menu pages are closed first, and, when no page of this class is stacked,
// the windows of `mode` (none for 0) before the page is made. A set table that reads loaded right
// after the load request (nothing to load, or loaded before) opens the page at once; otherwise the
// page opens from the set change that finds the table loaded.
template <class Page>
std::function<void(std::nullptr_t)> OnOpenMainMenu(gui::WindowManager::CloseAllMode mode, engine::Rect rect)
{
    return [mode, rect](std::nullptr_t) {
        FeaturePorts::get<ItemTablesPort>().waitForCategoryTable([mode, rect](int status) {
            if (status != ItemTablesPort::kCategoryStatusInitialized) {
                return;
            }
            ItemTablesPort& tables = FeaturePorts::get<ItemTablesPort>();
            auto pSlotID = std::make_shared<int>(0);
            auto pOpened = std::make_shared<bool>(false);
            const auto openWhenLoaded = [mode, rect, pSlotID, pOpened]() {
                ItemTablesPort& sets = FeaturePorts::get<ItemTablesPort>();
                if (*pOpened || sets.getPvPSetLoadState() != ItemTablesPort::kSetLoadStateLoaded) {
                    return;
                }
                *pOpened = true;
                sets.disconnectPvPSetChanged(*pSlotID);
                if (mode != kCloseAllMainMenuPage) {
                    gui::WindowManager::closeWindow(kCloseAllMainMenuPage);
                }
                if (!Page::isStacked()) {
                    if (mode != 0) {
                        gui::WindowManager::closeWindow(mode);
                    }
                    Page::create(rect);
                }
            };
            *pSlotID = tables.connectPvPSetChanged(openWhenLoaded);
            tables.loadPvPSetsFromServer();
            openWhenLoaded();
        });
    };
}

} // namespace jqv
