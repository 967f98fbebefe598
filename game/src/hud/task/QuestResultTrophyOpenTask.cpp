/*
 * Opens the trophy window for the active quest and ties the task's life to that quest's
 * result-trophy state, giving the base null when no quest is active or its state differs.
 */
#include "hud/task/QuestResultTrophyOpenTask.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/port/QuestWindowsPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

QuestResultTrophyOpenTask* QuestResultTrophyOpenTask::create()
{
    auto* pTask = new QuestResultTrophyOpenTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestResultTrophyOpenTask::QuestResultTrophyOpenTask() : QuestEventTask(kPriority, kQuestEventResultTrophyEnd)
{
}

QuestOne* QuestResultTrophyOpenTask::questInState() const
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateResultTrophy() ? pQuest : nullptr;
}

void QuestResultTrophyOpenTask::present(QuestOne& /*quest*/)
{
    // With no front HUD the window is still created, with a default-constructed rectangle as its
    // target.
    DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance();
    FeaturePorts::get<QuestWindowsPort>().createQuestResultTrophyOpen(pFrontHud ? pFrontHud->getTargetRect()
                                                                                : engine::Rect());
}

} // namespace jqv
