#pragma once

#include "character/state/CharacterState.h"

namespace jqv::character {

// Standing: the stand motion until the actor moves.
class StandState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void onEnter() override;
    void onExit() override {}
    void update(float delta) override;
};

} // namespace jqv::character
