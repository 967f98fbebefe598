#pragma once

#include "hud/task/FieldEffectTask.h"

namespace jqv {

// Shows the notify queue's next message; it ends when the message's pop-up closes. A stopped queue
// takes the message back to the notify queue, which ends the task.
class NotifyWindowTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 4;

    static NotifyWindowTask* create();
    // Queues one task on the field presentation queue; what the notify queue calls for each message.
    static void queue();

protected:
    bool begin() override;
    bool stop() override;

private:
    NotifyWindowTask() : FieldEffectTask(kPriority) {}
};

} // namespace jqv
