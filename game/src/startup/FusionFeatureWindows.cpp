/*
 * Serves the two fusion windows, the grow base selection and the fusion menu, and leaves each
 * other kind to EquipmentFeatureWindows. The window manager finds them by their type, so no window
 * pointer is kept here. A further window needs its branch in all three methods: with createWindow
 * alone extended, closing and the stacked test would still go to the equipment windows.
 */
#include "startup/FusionFeatureWindows.h"

#include "gui/WindowManager.h"
#include "item_fusion/FusionMenu.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"

namespace jqv {

bool FusionFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect,
                                        engine::Ref* pArgument)
{
    // Neither fusion window is given pArgument; only the fallback receives it.
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::createWindow<FusionGrowBaseSelect>(nullptr, rect);
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::createWindow<FusionMenu>(nullptr, rect);
    }
    return EquipmentFeatureWindows::createWindow(window, rect, pArgument);
}

bool FusionFeatureWindows::closeWindow(FeatureWindow window)
{
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::executeCloseWindow<FusionGrowBaseSelect>();
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::executeCloseWindow<FusionMenu>();
    }
    return EquipmentFeatureWindows::closeWindow(window);
}

bool FusionFeatureWindows::isStacked(FeatureWindow window) const
{
    if (window == FeatureWindow::FusionGrowBaseSelect) {
        return gui::WindowManager::searchWindow<FusionGrowBaseSelect>() != nullptr;
    }
    if (window == FeatureWindow::FusionMenu) {
        return gui::WindowManager::searchWindow<FusionMenu>() != nullptr;
    }
    return EquipmentFeatureWindows::isStacked(window);
}

} // namespace jqv
