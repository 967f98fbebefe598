#pragma once

#include "startup/adapters/hud/HudEquipmentWindows.h"

namespace jqv {

// The front HUD's opener of the fusion menu and the grow base select, beside the equipment, shop, gacha,
// community and quest windows.
class HudFusionWindows : public HudEquipmentWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
};

} // namespace jqv
