#pragma once

#include "startup/adapters/hud/HudCommunityWindows.h"

namespace jqv {

// The front HUD's opener of the gacha list, beside the community and quest windows.
class HudGachaWindows : public HudCommunityWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
};

} // namespace jqv
