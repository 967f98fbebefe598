/*
 * Shows the intermission HUD while the active quest is in that state. The inherited begin calls
 * present only after questInState has found the quest, so present needs nothing from its argument;
 * the end event or a stop leads to end.
 */
#include "hud/task/QuestIntermissionTask.h"

#include "gui/WindowManager.h"
#include "hud/DefaultBackHUD.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/port/QuestWindowsPort.h"
#include "hud/port/StoryPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

QuestIntermissionTask* QuestIntermissionTask::create()
{
    auto* pTask = new QuestIntermissionTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestIntermissionTask::QuestIntermissionTask() : QuestEventTask(kPriority, kQuestEventIntermissionEnd)
{
}

QuestOne* QuestIntermissionTask::questInState() const
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateIntermission() ? pQuest : nullptr;
}

void QuestIntermissionTask::present(QuestOne& /*quest*/)
{
    FeaturePorts::get<QuestWindowsPort>().preloadQuestResultFlash();
    gui::WindowManager::closeWindow(gui::WindowManager::kCloseAllMode_All);
    LayoutLayerBackEffect::getInstance().addQuestIntermissionHUD();
    // This effect is not taken down by this task's end; QuestResultTask::end is what terminates
    // it.
    FeaturePorts::get<StoryPort>().addQuestEndWipeEffect();
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->openQuestTelop();
    }
}

bool QuestIntermissionTask::end()
{
    // Also runs when begin found the quest in another state, so the HUD may not have been added by
    // this task.
    LayoutLayerBackEffect::getInstance().deleteQuestIntermissionHUD();
    return QuestEventTask::end();
}

} // namespace jqv
