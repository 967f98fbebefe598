#pragma once

#include "hud/port/BattleWidgetsPort.h"

namespace jqv {

// The battle's side of the HUD's battle widgets: the options window's effect quality reaches the
// battle graphics setting. The widgets themselves keep the port's defaults until they are built.
class BattleWidgets : public BattleWidgetsPort {
public:
    void setBattleGraphicsLevel(int level) override;
};

} // namespace jqv
