/*
 * Starts the run motion once on entry, then checks the actor on each update and hands it to
 * `StandState` when it has stopped.
 */
#include "character/state/MoveState.h"

#include "character/actor/CharacterActor.h"
#include "character/state/StandState.h"

namespace jqv::character {

void MoveState::onEnter()
{
    if (actor() != nullptr) {
        actor()->playMotion(Motion::Run);
    }
}

void MoveState::update(float /*delta*/)
{
    if (actor() != nullptr && !actor()->isMoving()) {
        setState(std::make_unique<StandState>(actor()));
    }
}

} // namespace jqv::character
