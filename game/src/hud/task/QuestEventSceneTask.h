#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// Plays the event scene of the active quest's begin or end state on the HUD's event scene; the
// scene's end asks the server for the next state, whose arrival ends the task.
class QuestEventSceneTask : public QuestEventTask {
protected:
    QuestEventSceneTask(TaskPriority priority, QuestEventType endEvent, int sceneState);

    bool end() override;
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    const int m_sceneState;
};

} // namespace jqv
