/*
 * Moves a task forward by at most one state per step, choosing the operation by the current state
 * and the next state by its return code.
 */
#include "corelib/task/Task.h"

namespace tavol {

namespace {

bool isDone(int result)
{
    return result == 1 || result == 2;
}

} // namespace

Task::Task()
{
    m_inbox.reserve(25);
}

Task::~Task() = default;

void Task::step()
{
    switch (m_state) {
    case STATE_CREATED:
        try {
            onPreStart();
        } catch (...) {
            // A throwing onPreStart is not repeated: the next step goes on to onStart. In the
            // other states an exception leaves the state as it was, so that operation is called
            // again.
            m_state = STATE_STARTING;
            throw;
        }
        m_state = STATE_STARTING;
        break;
    case STATE_STARTING: {
        const int result = onStart();
        if (result == 1) {
            m_state = STATE_EXECUTING;
        } else if (result == 2) {
            m_state = STATE_ENDING;
        }
        break;
    }
    case STATE_EXECUTING:
        if (isDone(onExecute())) {
            m_state = STATE_ENDING;
        }
        break;
    case STATE_ENDING:
        if (isDone(onEnd())) {
            m_state = STATE_FINISHED;
        }
        break;
    default:
        break;
    }
}

} // namespace tavol
