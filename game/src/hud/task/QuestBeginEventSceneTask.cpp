/*
 * Sets up the shared scene task with the begin event's end notice and 2 as the quest state it
 * requires.
 */
#include "hud/task/QuestBeginEventSceneTask.h"

namespace jqv {

QuestBeginEventSceneTask* QuestBeginEventSceneTask::create()
{
    auto* pTask = new QuestBeginEventSceneTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestBeginEventSceneTask::QuestBeginEventSceneTask()
    : QuestEventSceneTask(kPriority, kQuestEventBeginEventEnd, 2)
{
}

} // namespace jqv
