/*
 * Checks the quest's state, presents it, then listens for the end event; a stop ends the task for
 * good.
 */
#include "hud/task/QuestEventTask.h"

#include "quest/QuestManager.h"

namespace jqv {

QuestEventTask::QuestEventTask(TaskPriority priority, QuestEventType endEvent)
    : FieldEffectTask(priority), m_endEvent(endEvent)
{
}

bool QuestEventTask::begin()
{
    QuestOne* pQuest = questInState();
    if (!pQuest) {
        changeState(kTaskState_End);
        return false;
    }
    present(*pQuest);
    const std::function<void()> endTask = makeEndCallback();
    // Registered under this so that end can remove it. Until then the listener shares ownership of
    // the task through endTask.
    QuestManager::event[m_endEvent].addEventListener(this, [endTask](engine::Ref*) { endTask(); });
    return true;
}

bool QuestEventTask::stop()
{
    changeState(kTaskState_End);
    return true;
}

bool QuestEventTask::end()
{
    QuestManager::event[m_endEvent].removeEventListener(this);
    return true;
}

} // namespace jqv
