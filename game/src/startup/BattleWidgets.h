#pragma once

#include "hud/port/BattleWidgetsPort.h"

namespace jqv {

// The battle's side of the HUD's battle widgets: the front HUD's EP bar, and the options window's
// effect quality reaching the battle graphics setting. The other widgets keep the port's defaults
// until they are built.
class BattleWidgets : public BattleWidgetsPort {
public:
    EPStatusBarPart* createEPStatusBar() override;
    void setBattleGraphicsLevel(int level) override;
};

} // namespace jqv
