/*
 * Hands the HUD the end-of-quest screens behind QuestWindowsPort, opening the windows through the
 * window manager and returning the intermission countdown as a component.
 */
#include "quest_gui/result/QuestEndScreens.h"

#include "gui/WindowManager.h"
#include "quest_gui/intermission/QuestIntermissionHUD.h"
#include "quest_gui/result/QuestResultStamp.h"
#include "quest_gui/result/QuestResultSuccess.h"
#include "quest_gui/result/QuestResultTrophyOpen.h"

namespace jqv {

gui::Component* QuestEndScreens::createQuestIntermissionHUD()
{
    return QuestIntermissionHUD::create();
}

void QuestEndScreens::preloadQuestResultFlash()
{
    QuestResultBase::flashResourcePreload();
    QuestResultStamp::flashResourcePreload();
}

// The result is the window manager's answer to the request; the window itself is not handed back,
// here or in the two methods below.
bool QuestEndScreens::createQuestResultSuccess(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<QuestResultSuccess>(nullptr, rect);
}

bool QuestEndScreens::createQuestResultStamp()
{
    return gui::WindowManager::createWindow<QuestResultStamp>(nullptr);
}

bool QuestEndScreens::createQuestResultTrophyOpen(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<QuestResultTrophyOpen>(nullptr, rect);
}

} // namespace jqv
