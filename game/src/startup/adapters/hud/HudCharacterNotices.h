#pragma once

#include "hud/port/CharacterNoticePort.h"

namespace jqv {

// The presentation queue's level-change task plays the notices the characters parked.
class HudCharacterNotices final : public CharacterNoticePort {
public:
    void execute() override;
};

} // namespace jqv
