/*
 * Puts the gacha list in front of the chain of feature windows. A request for another window goes
 * on to CommunityFeatureWindows, which keeps the black list and sends the rest to the quest
 * windows.
 */
#include "startup/GachaFeatureWindows.h"

#include "gacha/gui/GachaListWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

bool GachaFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    if (window != FeatureWindow::GachaListWindow) {
        return CommunityFeatureWindows::createWindow(window, rect, pArgument);
    }
    // The null stands where a creation callback could go, and pArgument is not used for this
    // window.
    return gui::WindowManager::createWindow<GachaListWindow>(nullptr, rect);
}

bool GachaFeatureWindows::closeWindow(FeatureWindow window)
{
    if (window != FeatureWindow::GachaListWindow) {
        return CommunityFeatureWindows::closeWindow(window);
    }
    return gui::WindowManager::executeCloseWindow<GachaListWindow>();
}

bool GachaFeatureWindows::isStacked(FeatureWindow window) const
{
    if (window != FeatureWindow::GachaListWindow) {
        return CommunityFeatureWindows::isStacked(window);
    }
    return gui::WindowManager::searchWindow<GachaListWindow>() != nullptr;
}

} // namespace jqv
