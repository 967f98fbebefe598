/*
 * Gives its end callback to the daily activity notifier and waits for it; when nothing is shown,
 * begin ends the task so the queue can go on.
 */
#include "hud/task/MercenaryActivityTask.h"

#include "hud/activity/DailyActivityNotifier.h"

namespace jqv {

MercenaryActivityTask* MercenaryActivityTask::create()
{
    auto* pTask = new MercenaryActivityTask();
    return engine::finishCreate(pTask, pTask->init());
}

bool MercenaryActivityTask::begin()
{
    if (!activity::DailyActivityNotifier::getInstance()->showActivity(makeEndCallback())) {
        changeState(kTaskState_End);
        return false;
    }
    return true;
}

} // namespace jqv
