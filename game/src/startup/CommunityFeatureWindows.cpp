/*
 * Opens, closes and looks up the black list window and passes each other kind on to
 * QuestFeatureWindows. The three methods must test for the same window, or one opened here would
 * be closed or searched for elsewhere.
 */
#include "startup/CommunityFeatureWindows.h"

#include "community/BlackList.h"
#include "gui/WindowManager.h"

namespace jqv {

bool CommunityFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect,
                                           engine::Ref* pArgument)
{
    if (window != FeatureWindow::BlackList) {
        return QuestFeatureWindows::createWindow(window, rect, pArgument);
    }
    // The black list is opened without pArgument; only the quest windows receive it.
    return gui::WindowManager::createWindow<BlackList>(nullptr, rect);
}

bool CommunityFeatureWindows::closeWindow(FeatureWindow window)
{
    if (window != FeatureWindow::BlackList) {
        return QuestFeatureWindows::closeWindow(window);
    }
    return gui::WindowManager::executeCloseWindow<BlackList>();
}

bool CommunityFeatureWindows::isStacked(FeatureWindow window) const
{
    if (window != FeatureWindow::BlackList) {
        return QuestFeatureWindows::isStacked(window);
    }
    return gui::WindowManager::searchWindow<BlackList>() != nullptr;
}

} // namespace jqv
