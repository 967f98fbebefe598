#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// The quest's return: it shows nothing and holds the later presentations back until the return state ends.
class QuestReturnTask : public QuestEventTask {
public:
    static constexpr TaskPriority kPriority = 7;

    static QuestReturnTask* create();

protected:
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    QuestReturnTask();
};

} // namespace jqv
