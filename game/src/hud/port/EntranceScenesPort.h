#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// What the hand-over windows reach of the entrance scenes, which are built above the HUD. Without
// them no scene follows a taken-over account; the game restarts with it at the next launch.
class EntranceScenesPort {
public:
    static constexpr const char* kName = "EntranceScenesPort";

    virtual ~EntranceScenesPort() = default;

    // Replaces the running scene with a new host selector, without a transition.
    virtual void changeToHostSelector() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
