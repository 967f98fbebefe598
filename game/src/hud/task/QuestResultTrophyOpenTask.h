#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// The quest's result trophies: the trophy window, until the result-trophy state ends.
class QuestResultTrophyOpenTask : public QuestEventTask {
public:
    static constexpr TaskPriority kPriority = 8;

    static QuestResultTrophyOpenTask* create();

protected:
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    QuestResultTrophyOpenTask();
};

} // namespace jqv
