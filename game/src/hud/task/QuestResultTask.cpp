/*
 * Opens the successful-result window under the wipe effect while the active quest is in its result
 * state. present runs from the inherited begin, and end drops the effect before the base class
 * removes its listener.
 */
#include "hud/task/QuestResultTask.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/port/QuestWindowsPort.h"
#include "hud/port/StoryPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

QuestResultTask* QuestResultTask::create()
{
    auto* pTask = new QuestResultTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestResultTask::QuestResultTask() : QuestEventTask(kPriority, kQuestEventResultEnd)
{
}

QuestOne* QuestResultTask::questInState() const
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateResult() ? pQuest : nullptr;
}

void QuestResultTask::present(QuestOne& /*quest*/)
{
    FeaturePorts::get<StoryPort>().addQuestEndWipeEffect();
    DefaultFrontHUD* pFrontHud = DefaultFrontHUD::getInstance();
    // Without a front HUD the window gets a default-constructed rectangle as its target.
    FeaturePorts::get<QuestWindowsPort>().createQuestResultSuccess(pFrontHud ? pFrontHud->getTargetRect()
                                                                             : engine::Rect());
}

bool QuestResultTask::end()
{
    // Runs on a stop as well, and when begin found the quest in another state.
    FeaturePorts::get<StoryPort>().terminateQuestEndWipeEffect();
    return QuestEventTask::end();
}

} // namespace jqv
