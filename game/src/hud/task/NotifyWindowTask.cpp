/*
 * Asks the notify pool to pop up a message and ends on the callback, or at once when the pool
 * refuses.
 */
#include "hud/task/NotifyWindowTask.h"

#include "base/object/CCMakeShared.h"
#include "hud/NotifyPool.h"
#include "hud/task/FieldEffectController.h"

namespace jqv {

NotifyWindowTask* NotifyWindowTask::create()
{
    auto* pTask = new NotifyWindowTask();
    return engine::finishCreate(pTask, pTask->init());
}

void NotifyWindowTask::queue()
{
    FieldEffectController::addTask(cc_make_shared(create()));
}

bool NotifyWindowTask::begin()
{
    if (!NotifyPool::getInstance().popupWindowContent(makeEndCallback())) {
        changeState(kTaskState_End);
        return false;
    }
    return true;
}

bool NotifyWindowTask::stop()
{
    // The state is not changed here; ending is left to the callback handed over in begin.
    NotifyPool::getInstance().stopWindowContent();
    return true;
}

} // namespace jqv
