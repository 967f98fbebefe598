/*
 * Sets up the shared scene task with the end event's end notice and 4 as the required state.
 */
#include "hud/task/QuestEndEventSceneTask.h"

namespace jqv {

QuestEndEventSceneTask* QuestEndEventSceneTask::create()
{
    auto* pTask = new QuestEndEventSceneTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestEndEventSceneTask::QuestEndEventSceneTask() : QuestEventSceneTask(kPriority, kQuestEventEndEventEnd, 4)
{
}

} // namespace jqv
