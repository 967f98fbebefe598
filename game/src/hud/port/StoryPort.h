#pragma once

#include "hud/port/SkitScenePlayer.h"
#include "network/port/FeaturePorts.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The story productions the HUD drives, which are built above it.
class StoryPort {
public:
    static constexpr const char* kName = "StoryPort";

    virtual ~StoryPort() = default;

    // Ends the quest end wipe when one runs; without the story productions there is none.
    virtual void terminateQuestEndWipeEffect() { FeaturePorts::logNotWired(kName, __func__); }
    // Adds the quest end wipe to the front effect layer when the quest's end is to be wiped and no
    // wipe runs yet; without the story productions there is none.
    virtual void addQuestEndWipeEffect() { FeaturePorts::logNotWired(kName, __func__); }
    // A new skit player, or null. Without the story no scene can play, so each one ends at once.
    virtual engine::RefPtr<SkitScenePlayer> createSkitEventPlayer()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
};

} // namespace jqv
