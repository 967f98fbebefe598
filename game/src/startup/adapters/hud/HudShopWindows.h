#pragma once

#include "startup/adapters/hud/HudGachaWindows.h"

namespace jqv {

// The front HUD's opener of the shop menu and the gift box, beside the gacha list and the community and
// quest windows.
class HudShopWindows : public HudGachaWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
};

} // namespace jqv
