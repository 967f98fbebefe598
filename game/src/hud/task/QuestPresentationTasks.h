#pragma once

#include "hud/port/QuestTaskPort.h"

namespace jqv {

// The quest productions of the field presentation queue: the task kind of each quest state.
class QuestPresentationTasks : public QuestTaskPort {
public:
    // Empty for the states that have no production (none, init and end).
    std::shared_ptr<FieldEffectTask> createTask(QuestOne& quest) override;
};

} // namespace jqv
