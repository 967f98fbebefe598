#pragma once

#include "character/state/CharacterState.h"

namespace jqv::character {

// Running: the run motion until the actor stops.
class MoveState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void onEnter() override;
    void onExit() override {}
    void update(float delta) override;
};

} // namespace jqv::character
