#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The story productions the HUD drives, which are built above it.
class StoryPort {
public:
    static constexpr const char* kName = "StoryPort";

    virtual ~StoryPort() = default;

    // Ends the quest end wipe when one runs; without the story productions there is none.
    virtual void terminateQuestEndWipeEffect() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
