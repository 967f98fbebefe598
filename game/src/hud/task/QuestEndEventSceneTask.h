#pragma once

#include "hud/task/QuestEventSceneTask.h"

namespace jqv {

// The quest's end-event scene.
class QuestEndEventSceneTask : public QuestEventSceneTask {
public:
    static constexpr TaskPriority kPriority = 13;

    static QuestEndEventSceneTask* create();

private:
    QuestEndEventSceneTask();
};

} // namespace jqv
