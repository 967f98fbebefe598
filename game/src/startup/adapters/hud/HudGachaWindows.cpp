/*
 * Adds the gacha list to the community windows. The tests are inverted compared with a switch: any
 * value but GachaListWindow goes straight to HudCommunityWindows, which may pass it on to the
 * quest windows.
 */
#include "startup/adapters/hud/HudGachaWindows.h"

#include "gacha/gui/GachaListWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

// The argument matters only on the forwarded path; the gacha list receives just the rectangle.
bool HudGachaWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    if (window != FeatureWindow::GachaListWindow) {
        return HudCommunityWindows::createWindow(window, rect, pArgument);
    }
    return gui::WindowManager::createWindow<GachaListWindow>(nullptr, rect);
}

bool HudGachaWindows::closeWindow(FeatureWindow window)
{
    if (window != FeatureWindow::GachaListWindow) {
        return HudCommunityWindows::closeWindow(window);
    }
    return gui::WindowManager::executeCloseWindow<GachaListWindow>();
}

bool HudGachaWindows::isStacked(FeatureWindow window) const
{
    if (window != FeatureWindow::GachaListWindow) {
        return HudCommunityWindows::isStacked(window);
    }
    return gui::WindowManager::searchWindow<GachaListWindow>() != nullptr;
}

} // namespace jqv
