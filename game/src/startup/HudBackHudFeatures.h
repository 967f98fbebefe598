#pragma once

#include "hud/port/BackHudFeaturesPort.h"

namespace jqv {

// The back HUD's features as the game has them: the field's emote list. The chat's box and stamp
// list and the story's progress caption keep the port's defaults until their features exist.
class HudBackHudFeatures final : public BackHudFeaturesPort {
public:
    bool openEmotionList(const engine::Rect& rect) override;
};

} // namespace jqv
