#pragma once

#include "base/port/FeaturePorts.h"

namespace jqv {

// The game session as the last entrance scenes see it: once the login has found the characters,
// the game is prepared for the server's first warp. Without the session nothing is prepared.
class EntranceGamePort {
public:
    static constexpr const char* kName = "EntranceGamePort";

    virtual ~EntranceGamePort() = default;

    virtual void initializeForPreBeginGame() { FeaturePorts::logNotWired(kName, __func__); }
    // Ends the session after a failed on-demand download.
    virtual void endGame() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
