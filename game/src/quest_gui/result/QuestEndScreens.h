#pragma once

#include "hud/port/QuestWindowsPort.h"

namespace jqv {

// The screens of a quest's end the HUD's presentation tasks open: the intermission countdown and
// the result, stamp and trophy windows.
class QuestEndScreens : public QuestWindowsPort {
public:
    gui::Component* createQuestIntermissionHUD() override;
    void preloadQuestResultFlash() override;
    bool createQuestResultSuccess(const engine::Rect& rect) override;
    bool createQuestResultStamp() override;
    bool createQuestResultTrophyOpen(const engine::Rect& rect) override;
};

} // namespace jqv
