/*
 * Runs the task's state machine: changeState checks the target, stores it and then calls the
 * matching hook, while the execute methods decide from which state a request is accepted. The
 * hooks' return values are ignored, so executePlay returns true even if begin has already ended
 * the task.
 */
#include "hud/task/FieldEffectTask.h"

#include "base/object/CCMakeShared.h"

namespace jqv {

FieldEffectTask::FieldEffectTask(TaskPriority priority) : m_priority(priority)
{
}

bool FieldEffectTask::changeState(TaskState next)
{
    if (next == m_state || next < kTaskState_Init || next > kTaskState_End) {
        return false;
    }
    const TaskState previous = m_state;
    m_state = next;
    switch (next) {
    case kTaskState_Init:
        break;
    case kTaskState_Play:
        // From End, Play would be stored without any hook; executePlay keeps that from happening.
        if (previous == kTaskState_Init) {
            begin();
        } else if (previous == kTaskState_Stop) {
            resume();
        }
        break;
    case kTaskState_Stop:
        stop();
        break;
    case kTaskState_End:
        end();
        break;
    }
    return true;
}

bool FieldEffectTask::executePlay()
{
    if (m_state != kTaskState_Init && m_state != kTaskState_Stop) {
        return false;
    }
    return changeState(kTaskState_Play);
}

bool FieldEffectTask::executeStop()
{
    return m_state == kTaskState_Play && changeState(kTaskState_Stop);
}

bool FieldEffectTask::executeResume()
{
    return m_state == kTaskState_Stop && changeState(kTaskState_Play);
}

bool FieldEffectTask::executeEnd()
{
    // A task that never started has nothing to undo, so its end hook does not run.
    return m_state != kTaskState_Init && changeState(kTaskState_End);
}

void FieldEffectTask::changeStateEnd()
{
    changeState(kTaskState_End);
}

std::function<void()> FieldEffectTask::makeEndCallback()
{
    std::shared_ptr<FieldEffectTask> pKept = cc_make_shared(this);
    // A second run changes nothing, as changeState refuses to go from End to End.
    return [pKept]() { pKept->changeStateEnd(); };
}

} // namespace jqv
