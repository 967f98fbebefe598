/*
 * Opens, closes and looks up the shop menu and the gift page through the window manager, and
 * leaves other windows to the gacha class it builds on. The three switches must name the same
 * windows: one handled only in createWindow would be closed and searched for by the base class.
 */
#include "startup/ShopFeatureWindows.h"

#include "gift/GiftPageWindow.h"
#include "gui/WindowManager.h"
#include "shop/ShopSelectMenu.h"

namespace jqv {

bool ShopFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::createWindow<ShopSelectMenu>(nullptr, rect);
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::createWindow<GiftPageWindow>(nullptr, rect);
    default:
        // The argument is of use only here; the two windows above are created without it.
        return GachaFeatureWindows::createWindow(window, rect, pArgument);
    }
}

bool ShopFeatureWindows::closeWindow(FeatureWindow window)
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::executeCloseWindow<ShopSelectMenu>();
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::executeCloseWindow<GiftPageWindow>();
    default:
        return GachaFeatureWindows::closeWindow(window);
    }
}

bool ShopFeatureWindows::isStacked(FeatureWindow window) const
{
    switch (window) {
    case FeatureWindow::ShopSelectMenu:
        return gui::WindowManager::searchWindow<ShopSelectMenu>() != nullptr;
    case FeatureWindow::GiftPageWindow:
        return gui::WindowManager::searchWindow<GiftPageWindow>() != nullptr;
    default:
        return GachaFeatureWindows::isStacked(window);
    }
}

} // namespace jqv
