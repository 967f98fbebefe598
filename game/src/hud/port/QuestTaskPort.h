#pragma once

#include "network/port/FeaturePorts.h"

#include <memory>

namespace jqv {

class FieldEffectTask;
class QuestOne;

// The quest productions of the field presentation queue: one task kind per quest state.
class QuestTaskPort {
public:
    static constexpr const char* kName = "QuestTaskPort";

    virtual ~QuestTaskPort() = default;

    // The task presenting the quest's current state, or empty. Without the quest productions
    // nothing is queued and the state stays undisplayed.
    virtual std::shared_ptr<FieldEffectTask> createTask(QuestOne& quest)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
