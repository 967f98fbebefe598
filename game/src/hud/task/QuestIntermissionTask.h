#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// The quest's intermission: the result animations load, every window closes and the intermission HUD shows
// until the intermission ends.
class QuestIntermissionTask : public QuestEventTask {
public:
    static constexpr TaskPriority kPriority = 11;

    static QuestIntermissionTask* create();

protected:
    bool end() override;
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    QuestIntermissionTask();
};

} // namespace jqv
