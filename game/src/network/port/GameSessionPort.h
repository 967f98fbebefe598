#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The game session as the login and authentication steps see it. Start-up installs the session
// over GameInformation; until then no session exists: none is started and there is nothing to end.
class GameSessionPort {
public:
    static constexpr const char* kName = "GameSessionPort";

    virtual ~GameSessionPort() = default;

    virtual bool isStartedGame() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Starts the game's components once per session and applies a counted relogin.
    virtual void beginGame() { FeaturePorts::logNotWired(kName, __func__); }
    // Counts a relogin, so the next game entry applies it.
    virtual void countRelogin() { FeaturePorts::logNotWired(kName, __func__); }
    // Closes the network, ends the session and returns to the host selector.
    virtual void endGame() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
