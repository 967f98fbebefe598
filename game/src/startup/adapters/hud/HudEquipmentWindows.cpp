/*
 * Adds two equipment windows to the chain of feature window openers. Each method tries its own
 * cases first and hands an unknown value to HudShopWindows. The three switches have to list the
 * same windows; one missing from closeWindow, for example, could be opened here while its close
 * request went to the base class.
 */
#include "startup/adapters/hud/HudEquipmentWindows.h"

#include "gui/WindowManager.h"
#include "item_select/EquipmentEntryWindow.h"
#include "item_select/SelectEquipment.h"

namespace jqv {

// Neither equipment window takes the argument; it is only forwarded for the base class's windows.
bool HudEquipmentWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    switch (window) {
    case FeatureWindow::EquipmentEntryWindow:
        return gui::WindowManager::createWindow<EquipmentEntryWindow>(nullptr, rect);
    case FeatureWindow::SelectEquipment:
        return gui::WindowManager::createWindow<SelectEquipment>(nullptr, rect);
    default:
        return HudShopWindows::createWindow(window, rect, pArgument);
    }
}

bool HudEquipmentWindows::closeWindow(FeatureWindow window)
{
    switch (window) {
    case FeatureWindow::EquipmentEntryWindow:
        return gui::WindowManager::executeCloseWindow<EquipmentEntryWindow>();
    case FeatureWindow::SelectEquipment:
        return gui::WindowManager::executeCloseWindow<SelectEquipment>();
    default:
        return HudShopWindows::closeWindow(window);
    }
}

bool HudEquipmentWindows::isStacked(FeatureWindow window) const
{
    switch (window) {
    case FeatureWindow::EquipmentEntryWindow:
        return gui::WindowManager::searchWindow<EquipmentEntryWindow>() != nullptr;
    case FeatureWindow::SelectEquipment:
        return gui::WindowManager::searchWindow<SelectEquipment>() != nullptr;
    default:
        return HudShopWindows::isStacked(window);
    }
}

} // namespace jqv
