#pragma once

#include "startup/adapters/hud/HudShopWindows.h"

namespace jqv {

// The front HUD's opener of the equipment entry window and the equipment select screen, beside the
// shop, gacha, community and quest windows.
class HudEquipmentWindows : public HudShopWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
};

} // namespace jqv
