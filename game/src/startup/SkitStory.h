#pragma once

#include "hud/port/StoryPort.h"

namespace jqv {

// The story productions the HUD drives: its event scenes play with the skit player.
class SkitStory : public StoryPort {
public:
    engine::RefPtr<SkitScenePlayer> createSkitEventPlayer() override;
};

} // namespace jqv
