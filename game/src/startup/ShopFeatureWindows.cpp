#include "startup/ShopFeatureWindows.h"

#include "gui/WindowManager.h"
#include "shop/ShopSelectMenu.h"

namespace jqv {

bool ShopFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    if (window != FeatureWindow::ShopSelectMenu) {
        return GachaFeatureWindows::createWindow(window, rect, pArgument);
    }
    return gui::WindowManager::createWindow<ShopSelectMenu>(nullptr, rect);
}

bool ShopFeatureWindows::closeWindow(FeatureWindow window)
{
    if (window != FeatureWindow::ShopSelectMenu) {
        return GachaFeatureWindows::closeWindow(window);
    }
    return gui::WindowManager::executeCloseWindow<ShopSelectMenu>();
}

bool ShopFeatureWindows::isStacked(FeatureWindow window) const
{
    if (window != FeatureWindow::ShopSelectMenu) {
        return GachaFeatureWindows::isStacked(window);
    }
    return gui::WindowManager::searchWindow<ShopSelectMenu>() != nullptr;
}

} // namespace jqv
