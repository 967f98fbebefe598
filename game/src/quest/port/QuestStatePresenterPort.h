#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

class QuestOne;

// The field presentation of a quest state, which the HUD builds (one task per state object).
class QuestStatePresenterPort {
public:
    static constexpr const char* kName = "QuestStatePresenterPort";

    virtual ~QuestStatePresenterPort() = default;

    // Queues the presentation of the quest's current state; true when queued. Without the HUD
    // nothing is queued and the state stays undisplayed, so a later field fade-in queues it.
    virtual bool present(QuestOne& quest)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
