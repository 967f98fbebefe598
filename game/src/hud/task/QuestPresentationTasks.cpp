/*
 * Turns the current state of a quest into a newly created presentation task behind a shared
 * pointer. The task is neither queued nor started here, and it is not given the quest: tasks built
 * on QuestEventTask look the active quest up again in begin, since its state may change while they
 * wait.
 */
#include "hud/task/QuestPresentationTasks.h"

#include "base/object/CCMakeShared.h"
#include "hud/task/QuestBeginEventSceneTask.h"
#include "hud/task/QuestEndEventSceneTask.h"
#include "hud/task/QuestIntermissionTask.h"
#include "hud/task/QuestProgressStartTask.h"
#include "hud/task/QuestResultTask.h"
#include "hud/task/QuestResultTrophyOpenTask.h"
#include "hud/task/QuestReturnTask.h"
#include "hud/task/QuestStampRewardTask.h"
#include "quest/QuestOne.h"

namespace jqv {

namespace {

// The first test that holds decides the kind, and a quest for which none holds gives null.
FieldEffectTask* taskOf(const QuestOne& quest)
{
    if (quest.isStateBeginEvent()) {
        return QuestBeginEventSceneTask::create();
    }
    if (quest.isStateProgress()) {
        return QuestProgressStartTask::create();
    }
    if (quest.isStateEndEvent()) {
        return QuestEndEventSceneTask::create();
    }
    if (quest.isStateIntermission()) {
        return QuestIntermissionTask::create();
    }
    if (quest.isStateResult()) {
        return QuestResultTask::create();
    }
    if (quest.isStateStampReward()) {
        return QuestStampRewardTask::create();
    }
    if (quest.isStateResultTrophy()) {
        return QuestResultTrophyOpenTask::create();
    }
    if (quest.isStateReturn()) {
        return QuestReturnTask::create();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<FieldEffectTask> QuestPresentationTasks::createTask(QuestOne& quest)
{
    FieldEffectTask* pTask = taskOf(quest);
    // Null is passed on as an empty pointer, which FieldEffectController::addTask turns down by
    // returning false.
    return pTask ? cc_make_shared(pTask) : nullptr;
}

} // namespace jqv
