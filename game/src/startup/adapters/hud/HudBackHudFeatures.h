#pragma once

#include "hud/port/BackHudFeaturesPort.h"

namespace jqv {

// The back HUD's features as the game has them: the field's emote list, the chat's stamp list and
// the quest progress caption, the chat's input box, and the share window with its invitation rewards.
class HudBackHudFeatures final : public BackHudFeaturesPort {
public:
    ChatInputBoxPart* createChatInputBox() override;
    QuestProgressTelopPart* createQuestProgressTelop() override;
    bool openEmotionList(const engine::Rect& rect) override;
    bool openStampList(const engine::Rect& rect) override;
    bool openShareMessageSelect(const engine::Rect& rect) override;
    boost::signals2::connection connectShareRewardUpdate(const std::function<void()>& slot) override;
};

} // namespace jqv
