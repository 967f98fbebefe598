/*
 * Adds the shop menu and the gift page to the windows that HudGachaWindows handles. Creating,
 * closing and searching each check these two values first and pass the rest to that base class, so
 * one object serves the whole inheritance chain. The three switches must list the same windows.
 */
#include "startup/adapters/hud/HudShopWindows.h"

#include "gift/GiftPageWindow.h"
#include "gui/WindowManager.h"
#include "shop/ShopSelectMenu.h"

namespace jqv {

bool HudShopWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::createWindow<ShopSelectMenu>(nullptr, rect);
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::createWindow<GiftPageWindow>(nullptr, rect);
    default:
        // Calls the direct base, not the port, because skipping it would lose the windows handled
        // further up the chain.
        return HudGachaWindows::createWindow(window, rect, pArgument);
    }
}

bool HudShopWindows::closeWindow(FeatureWindow window)
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::executeCloseWindow<ShopSelectMenu>();
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::executeCloseWindow<GiftPageWindow>();
    default:
        return HudGachaWindows::closeWindow(window);
    }
}

bool HudShopWindows::isStacked(FeatureWindow window) const
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::searchWindow<ShopSelectMenu>() != nullptr;
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::searchWindow<GiftPageWindow>() != nullptr;
    default:
        return HudGachaWindows::isStacked(window);
    }
}

} // namespace jqv
