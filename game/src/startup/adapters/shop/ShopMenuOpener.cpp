/*
 * Opens ShopSelectMenu through the window manager, passing on the caller's rectangle.
 */
#include "startup/adapters/shop/ShopMenuOpener.h"

#include "gui/WindowManager.h"
#include "shop/ShopSelectMenu.h"

namespace jqv {

void ShopMenuOpener::openShopMenu(const engine::Rect& rect)
{
    gui::WindowManager::createWindow<ShopSelectMenu>(nullptr, rect);
}

} // namespace jqv
