#pragma once

#include "hud/port/BackHudFeaturesPort.h"

namespace jqv {

// The back HUD's features as the game has them: the field's emote list and the quest progress
// caption. The chat's box and stamp list keep the port's defaults until their features exist.
class HudBackHudFeatures final : public BackHudFeaturesPort {
public:
    QuestProgressTelopPart* createQuestProgressTelop() override;
    bool openEmotionList(const engine::Rect& rect) override;
};

} // namespace jqv
