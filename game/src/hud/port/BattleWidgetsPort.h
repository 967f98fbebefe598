#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

namespace gui {
class Component;
}

// What the HUD asks of the battle's widgets, which are built above it.
class BattleWidgetsPort {
public:
    static constexpr const char* kName = "BattleWidgetsPort";

    virtual ~BattleWidgetsPort() = default;

    // The continuous-battle milestone for the number of battles (autoreleased); null without the
    // battle widgets, so no milestone is shown.
    virtual gui::Component* createContinousMilestone(int count)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
};

} // namespace jqv
