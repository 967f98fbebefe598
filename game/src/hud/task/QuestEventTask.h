#pragma once

#include "hud/task/FieldEffectTask.h"
#include "quest/QuestEventType.h"

namespace jqv {

class QuestOne;

// A presentation of one state of the active quest: it ends when the quest manager reports that
// the state has ended, and at once when the quest is no longer in that state. A stopped queue ends
// it, leaving the windows it opened to the window stack.
class QuestEventTask : public FieldEffectTask {
public:
    QuestEventType getEndEvent() const { return m_endEvent; }

protected:
    QuestEventTask(TaskPriority priority, QuestEventType endEvent);

    // Presents the state and waits for its end; ends at once when the quest is not in the state.
    bool begin() override;
    bool stop() override;
    bool end() override;

    // The active quest when it is in the state the task presents, else null.
    virtual QuestOne* questInState() const = 0;
    virtual void present(QuestOne& quest) = 0;

private:
    const QuestEventType m_endEvent;
};

} // namespace jqv
