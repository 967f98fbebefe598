#pragma once

#include "hud/task/QuestEventTask.h"

namespace jqv {

// The quest's stamp reward: the result stamp window, until the stamp-reward state ends.
class QuestStampRewardTask : public QuestEventTask {
public:
    static constexpr TaskPriority kPriority = 9;

    static QuestStampRewardTask* create();

protected:
    QuestOne* questInState() const override;
    void present(QuestOne& quest) override;

private:
    QuestStampRewardTask();
};

} // namespace jqv
