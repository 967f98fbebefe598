#pragma once

#include "hud/port/FeatureWindowsPort.h"

namespace jqv {

// The front HUD's openers of the quest windows; the other feature windows keep the port's defaults
// until their features exist.
class HudQuestWindows : public FeatureWindowsPort {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
    bool isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const override;
    void closeQuestBoardUI() override;
};

} // namespace jqv
