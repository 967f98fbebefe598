/*
 * Ties one warning to the field effect queue: begin asks for its window with the task's end
 * callback, and end removes the pending warning.
 */
#include "hud/warning/WarningWindowTask.h"

#include "hud/warning/WarningNotifyEvent.h"

namespace jqv {

WarningWindowTask* WarningWindowTask::create(unsigned id)
{
    auto* pTask = new WarningWindowTask(id);
    return engine::finishCreate(pTask, pTask->init());
}

WarningWindowTask::WarningWindowTask(unsigned id) : FieldEffectTask(kPriority), m_id(id)
{
}

bool WarningWindowTask::begin()
{
    if (!WarningNotifyEvent::getInstance()->openWindow(m_id, makeEndCallback())) {
        // No window will run the end callback here, so the task ends itself.
        changeState(kTaskState_End);
        return false;
    }
    return true;
}

bool WarningWindowTask::end()
{
    WarningNotifyEvent::getInstance()->deleteEvent(m_id);
    return true;
}

} // namespace jqv
