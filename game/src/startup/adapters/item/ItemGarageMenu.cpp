/*
 * Opens the garage menu window through the window manager, converting the plain openedBy number to
 * the window's own enum without a range check.
 */
#include "startup/adapters/item/ItemGarageMenu.h"

#include "garage_screens/menu/GarageMenuWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

void ItemGarageMenu::openGarageMenu(const engine::Rect& rect, int openedBy)
{
    gui::WindowManager::createWindow<garage::GarageMenuWindow>(
        nullptr, rect, static_cast<garage::GarageMenuWindow::OpenedBy>(openedBy));
}

} // namespace jqv
