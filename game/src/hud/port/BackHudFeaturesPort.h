#pragma once

#include "hud/port/ChatInputBoxPart.h"
#include "hud/port/QuestProgressTelopPart.h"
#include "network/port/FeaturePorts.h"

#include "engine/math/Rect.h"

#include <boost/signals2/connection.hpp>

#include <functional>

namespace jqv {

// The features above the HUD that the back HUD carries, opens or follows: the chat's input box and
// stamp list, the story's quest progress caption, the field's emote list and the share window with
// its invitation rewards. Without them the box and the caption are plain parts that do nothing, no
// list or window opens and no reward update arrives.
class BackHudFeaturesPort {
public:
    static constexpr const char* kName = "BackHudFeaturesPort";

    virtual ~BackHudFeaturesPort() = default;

    // Autoreleased; null when it cannot be made.
    virtual ChatInputBoxPart* createChatInputBox()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return ChatInputBoxPart::create();
    }
    // Autoreleased; null when it cannot be made.
    virtual QuestProgressTelopPart* createQuestProgressTelop()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return QuestProgressTelopPart::create();
    }
    // Each queues its window in the rectangle; false when nothing is queued.
    virtual bool openEmotionList(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool openStampList(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool openShareMessageSelect(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Runs the slot on every update of the invitation rewards until the connection ends.
    virtual boost::signals2::connection connectShareRewardUpdate(const std::function<void()>& slot)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
