#pragma once

#include "startup/adapters/hud/HudQuestWindows.h"

namespace jqv {

// The front HUD's openers of the quest board, the black list window, the character popup, its
// character status window and the player search windows.
class HudCommunityWindows : public HudQuestWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
    bool isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const override;
};

} // namespace jqv
