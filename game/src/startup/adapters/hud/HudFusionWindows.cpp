/*
 * Handles the two fusion windows and leaves other values to HudEquipmentWindows, the next link of
 * the inheritance chain. SelectEquipment, for example, fails both tests here and is then matched
 * by the equipment class's switch.
 */
#include "startup/adapters/hud/HudFusionWindows.h"

#include "gui/WindowManager.h"
#include "item_fusion/FusionMenu.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"

namespace jqv {

bool HudFusionWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::createWindow<FusionGrowBaseSelect>(nullptr, rect);
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::createWindow<FusionMenu>(nullptr, rect);
    }
    // The argument is forwarded untouched, since a base class further down may need it.
    return HudEquipmentWindows::createWindow(window, rect, pArgument);
}

bool HudFusionWindows::closeWindow(FeatureWindow window)
{
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::executeCloseWindow<FusionGrowBaseSelect>();
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::executeCloseWindow<FusionMenu>();
    }
    return HudEquipmentWindows::closeWindow(window);
}

// Has to test the same two values as createWindow and closeWindow; otherwise a window opened here
// would be looked up in the base classes.
bool HudFusionWindows::isStacked(FeatureWindow window) const
{
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::searchWindow<FusionGrowBaseSelect>() != nullptr;
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::searchWindow<FusionMenu>() != nullptr;
    }
    return HudEquipmentWindows::isStacked(window);
}

} // namespace jqv
