#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// The quest's result: the end wipe and the result window, until the result state ends.
class QuestResultTask : public QuestEventTask {
public:
    static constexpr TaskPriority kPriority = 10;

    static QuestResultTask* create();

protected:
    bool end() override;
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    QuestResultTask();
};

} // namespace jqv
