#pragma once

#include "hud/port/BattleWidgetsPort.h"

namespace jqv {

// The battle's side of the HUD's battle widgets: the continuous-battle milestone, the front HUD's
// EP bar and counters, and the options window's effect quality reaching the battle graphics setting.
class HudBattleWidgets : public BattleWidgetsPort {
public:
    gui::Component* createContinousMilestone(int count) override;
    EPStatusBarPart* createEPStatusBar() override;
    BattleCounterPart* createDeathLimitCounter(unsigned deaths, unsigned limit) override;
    BattleCounterPart* createRemainingLivesCounter(int resourceType, unsigned lives,
                                                   unsigned maximum) override;
    void setBattleGraphicsLevel(int level) override;
};

} // namespace jqv
