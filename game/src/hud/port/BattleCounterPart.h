#pragma once

#include "gui/Window.h"

namespace jqv {

// A battle's death-limit or remaining-lives counter as the front HUD places and drives it; the
// battle's counters derive from it.
class BattleCounterPart : public gui::Window {
public:
    virtual void activate() {}
    // One more death on the death-limit counter.
    virtual void addDeath() {}
    // The remaining-lives counter's new values.
    virtual void updateCount(unsigned first, unsigned second) {}
};

} // namespace jqv
