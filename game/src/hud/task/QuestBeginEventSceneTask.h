#pragma once

#include "hud/task/QuestEventSceneTask.h"

namespace jqv {

// The quest's begin-event scene.
class QuestBeginEventSceneTask : public QuestEventSceneTask {
public:
    static constexpr TaskPriority kPriority = 15;

    static QuestBeginEventSceneTask* create();

private:
    QuestBeginEventSceneTask();
};

} // namespace jqv
