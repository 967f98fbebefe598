/*
 * Opens the garage menu; openedBy travels as a plain int and must hold a
 * GarageMenuWindow::OpenedBy value.
 */
#include "startup/EquipmentListGarageMenu.h"

#include "garage_screens/menu/GarageMenuWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

void EquipmentListGarageMenu::openGarageMenu(const engine::Rect& rect, int openedBy)
{
    gui::WindowManager::createWindow<garage::GarageMenuWindow>(
        nullptr, rect, static_cast<garage::GarageMenuWindow::OpenedBy>(openedBy));
}

} // namespace jqv
