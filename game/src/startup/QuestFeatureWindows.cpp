/*
 * Adds the quest board to the feature windows: the methods that take a window kind handle
 * QuestBoard here and leave other kinds to the base class. No pointer to the board is kept; it is
 * looked up by type on each call.
 */
#include "startup/QuestFeatureWindows.h"

#include "gui/WindowManager.h"
#include "quest/gui/board/QuestBoard.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

bool QuestFeatureWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    // The cast gives null for a null or foreign argument, so a QuestBoard request without its open
    // info also goes to the base class.
    auto* pOpenInfo = dynamic_cast<QuestBoardOpenInfo*>(pArgument);
    if (window != FeatureWindow::QuestBoard || !pOpenInfo) {
        return FeatureWindowsPort::createWindow(window, rect, pArgument);
    }
    return gui::WindowManager::createWindow<QuestBoard>(nullptr, rect, cc_make_shared(pOpenInfo));
}

bool QuestFeatureWindows::closeWindow(FeatureWindow window)
{
    if (window != FeatureWindow::QuestBoard) {
        return FeatureWindowsPort::closeWindow(window);
    }
    return gui::WindowManager::executeCloseWindow<QuestBoard>();
}

bool QuestFeatureWindows::isStacked(FeatureWindow window) const
{
    if (window != FeatureWindow::QuestBoard) {
        return FeatureWindowsPort::isStacked(window);
    }
    return gui::WindowManager::searchWindow<QuestBoard>() != nullptr;
}

bool QuestFeatureWindows::isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const
{
    if (window != FeatureWindow::QuestBoard) {
        return FeatureWindowsPort::isOpenArgument(window, pArgument);
    }
    return dynamic_cast<QuestBoardOpenInfo*>(pArgument) != nullptr;
}

void QuestFeatureWindows::closeQuestBoardUI()
{
    // Without an open board this does nothing. The shared pointer keeps the board alive until
    // closeUI returns.
    if (const std::shared_ptr<QuestBoard> pBoard = gui::WindowManager::searchWindow<QuestBoard>()) {
        pBoard->closeUI();
    }
}

} // namespace jqv
