#pragma once

#include "hud/port/EntranceScenesPort.h"

namespace jqv {

// The hand-over windows' way back to the start of the entrance once an account is taken over.
class HudEntranceScenes final : public EntranceScenesPort {
public:
    void changeToHostSelector() override;
};

} // namespace jqv
