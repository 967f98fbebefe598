#pragma once

#include "network/port/GameSessionPort.h"

namespace jqv {

// The network's view of the game session, served by GameInformation.
class NetworkGameSession : public GameSessionPort {
public:
    bool isStartedGame() const override;
    void beginGame() override;
    void countRelogin() override;
    void endGame() override;
};

} // namespace jqv
