#pragma once

#include "character/state/CharacterState.h"

namespace jqv::character {

// The first state of every character, before it enters the scene.
class IdleState : public CharacterState {
public:
    using CharacterState::CharacterState;

    void onEnter() override {}
    void onExit() override {}
    void update(float /*delta*/) override {}
};

} // namespace jqv::character
