/*
 * Turns a quest's current state into a task and queues it, handing back the queue's own answer.
 */
#include "hud/task/QuestStatePresenter.h"

#include "hud/port/QuestTaskPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/FieldEffectTask.h"

namespace jqv {

bool QuestStatePresenter::present(QuestOne& quest)
{
    return FieldEffectController::addTask(FeaturePorts::get<QuestTaskPort>().createTask(quest));
}

} // namespace jqv
