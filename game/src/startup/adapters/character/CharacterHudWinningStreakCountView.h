#pragma once

#include "character/port/WinningStreakCountViewPort.h"

namespace jqv {

// The overhead streak counter's view: the HUD's own streak view.
class CharacterHudWinningStreakCountView final : public WinningStreakCountViewPort {
public:
    gui::Component* createView(int count) override;
    void setCount(gui::Component* pView, int count) override;
};

} // namespace jqv
