/*
 * Gives the mover a path of two points, with the actor's own x and z as the start, so the walk is
 * set up from where the actor stands even when `from` differs.
 */
#include "field/move/MoveLinearInitializer.h"

#include "field/actor/Actor.h"
#include "field/move/Mover.h"

namespace jqv {

MoveResult MoveLinearInitializer::moveTo(const engine::Vec2& from, const engine::Vec2& to, float speed)
{
    const std::shared_ptr<Actor> pActor = lockActor();
    if (!pActor || !pActor->getMover()) {
        return MoveResult{MoveResult::kNoMovement};
    }
    const Vector3 position = pActor->getPosition3();
    pActor->getMover()->initializeWithPositionPath({from, to}, engine::Vec2(position.x, position.z), speed);
    return MoveResult{MoveResult::kMoving};
}

} // namespace jqv
