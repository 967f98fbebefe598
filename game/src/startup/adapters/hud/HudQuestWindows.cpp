/*
 * Maps the quest values of FeatureWindow to concrete window classes and lets the window manager
 * create, close or look them up. Each switch hands the values it does not list to the
 * FeatureWindowsPort base. Opening also depends on the argument: chapter, board and detail windows
 * need their own info type, and a mismatch goes to the base as well. A window added here needs a
 * case in the create, close and stacked switches, and in isOpenArgument if it takes an argument.
 */
#include "startup/adapters/hud/HudQuestWindows.h"

#include "base/object/CCMakeShared.h"
#include "gui/WindowManager.h"
#include "hud/QuestDetailViewInfo.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/board/QuestChapter.h"
#include "quest_gui/board/QuestDetail.h"
#include "quest_gui/board/QuestDetailAccepted.h"
#include "quest_gui/board/QuestEnchantAddSelectBonus.h"
#include "quest_gui/trophy/QuestTrophyBox.h"

namespace jqv {

bool HudQuestWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    // The argument's runtime type is tested against each info type up front. A null argument makes
    // all three casts null, so the windows that need one are not created here.
    auto* pBoardInfo = dynamic_cast<QuestBoardOpenInfo*>(pArgument);
    auto* pViewInfo = dynamic_cast<QuestDetailViewInfo*>(pArgument);
    auto* pChapterInfo = dynamic_cast<QuestChapterOpenInfo*>(pArgument);
    switch (window) {
    case FeatureWindow::QuestChapter:
        if (pChapterInfo) {
            return gui::WindowManager::createWindow<QuestChapter>(nullptr, rect,
                                                                  cc_make_shared(pChapterInfo));
        }
        break;
    case FeatureWindow::QuestBoard:
        // Without the right info the case breaks out to the base call below. For example,
        // QuestBoard opened with a QuestDetailViewInfo leaves pBoardInfo null and ends in
        // FeatureWindowsPort::createWindow.
        if (pBoardInfo) {
            return gui::WindowManager::createWindow<QuestBoard>(nullptr, rect, cc_make_shared(pBoardInfo));
        }
        break;
    case FeatureWindow::QuestDetail:
        if (pViewInfo) {
            return gui::WindowManager::createWindow<QuestDetail>(nullptr, rect, cc_make_shared(pViewInfo));
        }
        break;
    case FeatureWindow::QuestDetailAccepted:
        // Shares its info type with QuestDetail, so the window value alone decides which of the
        // two opens.
        if (pViewInfo) {
            return gui::WindowManager::createWindow<QuestDetailAccepted>(nullptr, rect,
                                                                         cc_make_shared(pViewInfo));
        }
        break;
    case FeatureWindow::QuestEnchantAddSelectBonus:
        // Neither the rectangle nor the argument reaches this window.
        return gui::WindowManager::createWindow<QuestEnchantAddSelectBonus>(nullptr);
    case FeatureWindow::QuestTrophyBox:
        return gui::WindowManager::createWindow<QuestTrophyBox>(nullptr, rect);
    default:
        break;
    }
    return FeatureWindowsPort::createWindow(window, rect, pArgument);
}

bool HudQuestWindows::closeWindow(FeatureWindow window)
{
    switch (window) {
    case FeatureWindow::QuestChapter:
        return gui::WindowManager::executeCloseWindow<QuestChapter>();
    case FeatureWindow::QuestBoard:
        return gui::WindowManager::executeCloseWindow<QuestBoard>();
    case FeatureWindow::QuestDetail:
        return gui::WindowManager::executeCloseWindow<QuestDetail>();
    case FeatureWindow::QuestDetailAccepted:
        return gui::WindowManager::executeCloseWindow<QuestDetailAccepted>();
    case FeatureWindow::QuestEnchantAddSelectBonus:
        return gui::WindowManager::executeCloseWindow<QuestEnchantAddSelectBonus>();
    case FeatureWindow::QuestTrophyBox:
        return gui::WindowManager::executeCloseWindow<QuestTrophyBox>();
    default:
        return FeatureWindowsPort::closeWindow(window);
    }
}

bool HudQuestWindows::isStacked(FeatureWindow window) const
{
    switch (window) {
    case FeatureWindow::QuestChapter:
        // Stacked means that the window manager's search finds a window of this class; nothing is
        // asked of the window itself.
        return gui::WindowManager::searchWindow<QuestChapter>() != nullptr;
    case FeatureWindow::QuestBoard:
        return gui::WindowManager::searchWindow<QuestBoard>() != nullptr;
    case FeatureWindow::QuestDetail:
        return gui::WindowManager::searchWindow<QuestDetail>() != nullptr;
    case FeatureWindow::QuestDetailAccepted:
        return gui::WindowManager::searchWindow<QuestDetailAccepted>() != nullptr;
    case FeatureWindow::QuestEnchantAddSelectBonus:
        return gui::WindowManager::searchWindow<QuestEnchantAddSelectBonus>() != nullptr;
    case FeatureWindow::QuestTrophyBox:
        return gui::WindowManager::searchWindow<QuestTrophyBox>() != nullptr;
    default:
        return FeatureWindowsPort::isStacked(window);
    }
}

bool HudQuestWindows::isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const
{
    // Must accept the same types that createWindow casts to, or a caller would be told yes for an
    // argument that then opens nothing here. The bonus and trophy windows take no argument, so the
    // base answers for them.
    switch (window) {
    case FeatureWindow::QuestChapter:
        return dynamic_cast<QuestChapterOpenInfo*>(pArgument) != nullptr;
    case FeatureWindow::QuestBoard:
        return dynamic_cast<QuestBoardOpenInfo*>(pArgument) != nullptr;
    case FeatureWindow::QuestDetail:
    case FeatureWindow::QuestDetailAccepted:
        return dynamic_cast<QuestDetailViewInfo*>(pArgument) != nullptr;
    default:
        return FeatureWindowsPort::isOpenArgument(window, pArgument);
    }
}

void HudQuestWindows::closeQuestBoardUI()
{
    // Asks the board to close itself through its own closeUI, unlike closeWindow, which goes
    // through the window manager. Does nothing when no board is found.
    if (const std::shared_ptr<QuestBoard> pBoard = gui::WindowManager::searchWindow<QuestBoard>()) {
        pBoard->closeUI();
    }
}

} // namespace jqv
