#pragma once

#include "hud/port/StoryPort.h"

namespace jqv {

// The story productions the HUD drives: its event scenes play with the skit player, and a quest's
// successful end is wiped with the curtain.
class HudSkitStory : public StoryPort {
public:
    void terminateQuestEndWipeEffect() override;
    void addQuestEndWipeEffect() override;
    engine::RefPtr<SkitScenePlayer> createSkitEventPlayer() override;
};

} // namespace jqv
