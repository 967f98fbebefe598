#pragma once

#include "hud/task/FieldEffectTask.h"

namespace jqv {

// The start of the active quest's progress: the HUD's quest buttons come back and the quest's
// begin telop plays on the back HUD's notice effect; the task ends with the telop.
class QuestProgressStartTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 14;

    static QuestProgressStartTask* create();

protected:
    bool begin() override;
    bool stop() override;
    bool end() override;

private:
    QuestProgressStartTask();

    void showQuestHud();
    bool playBeginTelop();
};

} // namespace jqv
