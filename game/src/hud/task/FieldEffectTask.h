#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace jqv {

// One presentation of the field presentation queue. The queue starts it; the task decides by itself
// when it has finished and says so through changeStateEnd. Hooks run after the new state is stored,
// so a hook that changes the state again sees the state it was called for.
class FieldEffectTask : public engine::Ref {
public:
    enum TaskState : int {
        kTaskState_Init = 0,
        kTaskState_Play = 1,
        kTaskState_Stop = 2,
        kTaskState_End = 3
    };
    // 0 to 15; higher plays first.
    using TaskPriority = int;

    explicit FieldEffectTask(TaskPriority priority);

    TaskState getState() const { return m_state; }
    TaskPriority getPriority() const { return m_priority; }

    bool changeState(TaskState next);
    bool executePlay();
    bool executeStop();
    bool executeResume();
    bool executeEnd();
    void changeStateEnd();

    virtual bool init() { return true; }

protected:
    virtual bool begin() { return true; }
    virtual bool stop() { return true; }
    virtual bool resume() { return true; }
    virtual bool end() { return true; }

    // A completion callback for other components: it ends this task and keeps it alive until it runs.
    std::function<void()> makeEndCallback();

private:
    TaskState m_state = kTaskState_Init;
    const TaskPriority m_priority;
};

} // namespace jqv
