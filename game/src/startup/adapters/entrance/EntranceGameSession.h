#pragma once

#include "entrance/port/EntranceGamePort.h"

namespace jqv {

// The entrance's view of the game session, served by GameInformation.
class EntranceGameSession final : public EntranceGamePort {
public:
    void initializeForPreBeginGame() override;
    // Stops a running login first.
    void endGame() override;
};

} // namespace jqv
