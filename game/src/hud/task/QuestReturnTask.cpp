/*
 * Occupies the queue while the active quest is in its return state: the constructor names the
 * return-end event, and the state test yields null for a missing quest or another state.
 */
#include "hud/task/QuestReturnTask.h"

#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

QuestReturnTask* QuestReturnTask::create()
{
    auto* pTask = new QuestReturnTask();
    return engine::finishCreate(pTask, pTask->init());
}

QuestReturnTask::QuestReturnTask() : QuestEventTask(kPriority, kQuestEventReturnEnd)
{
}

QuestOne* QuestReturnTask::questInState() const
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateReturn() ? pQuest : nullptr;
}

void QuestReturnTask::present(QuestOne& /*quest*/)
{
    // The return shows nothing of its own.
}

} // namespace jqv
