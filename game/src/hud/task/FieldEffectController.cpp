/*
 * Holds the waiting tasks in a list sorted by priority, and beside it the one executive task that
 * was started last. addTask sorts on insertion, update moves the front task into the executive
 * slot once that is free, and setStateFlg passes stop and resume on to the executive task. A
 * finished task does not report here; its state is read instead.
 */
#include "hud/task/FieldEffectController.h"

#include <algorithm>

namespace jqv {

std::list<std::shared_ptr<FieldEffectTask>> FieldEffectController::s_listTask;
std::shared_ptr<FieldEffectTask> FieldEffectController::s_taskExecutive;
FieldEffectController::State FieldEffectController::s_stateFlg = FieldEffectController::kState_Stopped;

bool FieldEffectController::initialize()
{
    return true;
}

void FieldEffectController::terminate()
{
    clear();
}

std::shared_ptr<FieldEffectController> FieldEffectController::getInstance()
{
    static const std::shared_ptr<FieldEffectController> s_pInstance =
        std::make_shared<FieldEffectController>();
    return s_pInstance;
}

bool FieldEffectController::addTask(std::shared_ptr<FieldEffectTask> pTask)
{
    if (!pTask) {
        return false;
    }
    const FieldEffectTask::TaskPriority priority = pTask->getPriority();
    // Stops at the first task of lower priority, so equal ones keep their order of arrival: adding
    // a 12 to 15, 12, 4 gives 15, 12, 12, 4.
    const auto at = std::find_if(s_listTask.begin(), s_listTask.end(), [priority](const auto& pWaiting) {
        return pWaiting->getPriority() < priority;
    });
    s_listTask.insert(at, std::move(pTask));
    return true;
}

void FieldEffectController::update(float)
{
    if (s_stateFlg == kState_Stopped || s_listTask.empty() || isExistPlayingTask()) {
        return;
    }
    deleteTask();
    s_taskExecutive = s_listTask.front();
    // Taken off the list before it plays: begin may add a task of higher priority, and pop_front
    // would then remove that one.
    s_listTask.pop_front();
    s_taskExecutive->executePlay();
}

bool FieldEffectController::isExistPlayingTask()
{
    if (!s_taskExecutive) {
        return false;
    }
    const FieldEffectTask::TaskState state = s_taskExecutive->getState();
    // A stopped task still holds the slot, so nothing else starts before it has resumed and ended.
    return state == FieldEffectTask::kTaskState_Play || state == FieldEffectTask::kTaskState_Stop;
}

void FieldEffectController::setStateFlg(State state)
{
    if (state == s_stateFlg) {
        return;
    }
    s_stateFlg = state;
    if (!s_taskExecutive) {
        return;
    }
    // executeStop acts only on a task in Play and executeResume only on one in Stop, so a finished
    // executive is left alone.
    if (state == kState_Stopped) {
        s_taskExecutive->executeStop();
    } else {
        s_taskExecutive->executeResume();
    }
}

void FieldEffectController::clear()
{
    // Ending a task may run a callback that adds another; the list is taken first.
    std::list<std::shared_ptr<FieldEffectTask>> waiting;
    waiting.swap(s_listTask);
    if (s_taskExecutive) {
        s_taskExecutive->executeEnd();
    }
    for (const auto& pTask : waiting) {
        // A task still in Init ignores this and is simply released with the local list.
        pTask->executeEnd();
    }
    deleteTask();
    // Drops whatever the end hooks queued in the meantime.
    s_listTask.clear();
}

void FieldEffectController::onWarpBegan()
{
    setStateFlg(kState_Stopped);
}

bool FieldEffectController::onWarpBegan(const warp::WarpData&)
{
    onWarpBegan();
    return true;
}

void FieldEffectController::deleteTask()
{
    if (s_taskExecutive && s_taskExecutive->getState() == FieldEffectTask::kTaskState_End) {
        s_taskExecutive.reset();
    }
}

} // namespace jqv
