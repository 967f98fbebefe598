#pragma once

#include "hud/port/BackHudFeaturesPort.h"

namespace jqv {

// The back HUD's features as the game has them: the field's emote list, the chat's stamp list and
// the quest progress caption, and the chat's input box.
class HudBackHudFeatures final : public BackHudFeaturesPort {
public:
    ChatInputBoxPart* createChatInputBox() override;
    QuestProgressTelopPart* createQuestProgressTelop() override;
    bool openEmotionList(const engine::Rect& rect) override;
    bool openStampList(const engine::Rect& rect) override;
};

} // namespace jqv
