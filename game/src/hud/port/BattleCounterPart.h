#pragma once

#include "base/port/FeaturePorts.h"
#include "gui/Window.h"

namespace jqv {

// A battle's death-limit or remaining-lives counter as the front HUD places and drives it; the
// battle's counters derive from it.
class BattleCounterPart : public gui::Window {
public:
    virtual void activate() { FeaturePorts::logNotWired("BattleCounterPart", __func__); }
    // One more death on the death-limit counter.
    virtual void addDeath() { FeaturePorts::logNotWired("BattleCounterPart", __func__); }
    // The remaining-lives counter's new values.
    virtual void updateCount(unsigned first, unsigned second)
    {
        FeaturePorts::logNotWired("BattleCounterPart", __func__);
    }
};

} // namespace jqv
