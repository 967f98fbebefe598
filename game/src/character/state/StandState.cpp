/*
 * Starts the stand motion once on entry, then checks the actor on each update and hands it to
 * `MoveState` when it begins moving.
 */
#include "character/state/StandState.h"

#include "character/actor/CharacterActor.h"
#include "character/state/MoveState.h"

namespace jqv::character {

void StandState::onEnter()
{
    if (actor() != nullptr) {
        actor()->playMotion(Motion::Stand);
    }
}

void StandState::update(float /*delta*/)
{
    if (actor() != nullptr && actor()->isMoving()) {
        setState(std::make_unique<MoveState>(actor()));
    }
}

} // namespace jqv::character
