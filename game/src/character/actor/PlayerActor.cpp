/*
 * Gives each player actor its own path-smoothing mover at construction, replacing none later.
 */
#include "character/actor/PlayerActor.h"

#include "field/move/MoverSmoothingPath.h"

#include <memory>

namespace jqv::character {

PlayerActor::PlayerActor(int motionObject) : CharacterActor(motionObject)
{
    setMover(std::make_shared<MoverSmoothingPath>());
}

} // namespace jqv::character
