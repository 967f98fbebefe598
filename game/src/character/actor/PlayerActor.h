#pragma once

#include "character/actor/CharacterActor.h"

namespace jqv::character {

// A player's actor: it walks its paths with corners cut.
class PlayerActor : public CharacterActor {
public:
    explicit PlayerActor(int motionObject);
};

} // namespace jqv::character
