#pragma once

#include "base/event/State.h"

#include <memory>

namespace jqv::character {

class CharacterActor;

// A state of a field character's motion, acting on the character's actor.
class CharacterState : public State {
public:
    explicit CharacterState(std::shared_ptr<CharacterActor> pActor) : m_pActor(std::move(pActor)) {}

    const std::shared_ptr<CharacterActor>& actor() const { return m_pActor; }

private:
    std::shared_ptr<CharacterActor> m_pActor;
};

} // namespace jqv::character
