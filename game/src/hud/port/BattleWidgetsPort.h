#pragma once

#include "hud/port/BattleCounterPart.h"
#include "hud/port/EPStatusBarPart.h"
#include "network/port/FeaturePorts.h"

namespace jqv {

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
    // The front HUD's EP bar (autoreleased); without the battle widgets a plain bar that keeps
    // its values.
    virtual EPStatusBarPart* createEPStatusBar()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return EPStatusBarPart::create();
    }
    // The battle's counters (autoreleased); null without the battle widgets, so none is shown.
    virtual BattleCounterPart* createDeathLimitCounter(unsigned first, unsigned second)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    virtual BattleCounterPart* createRemainingLivesCounter(int resourceType, unsigned first, unsigned second)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // The battle effect quality the battles draw with; without the battle widgets it is only stored.
    virtual void setBattleGraphicsLevel(int level) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
