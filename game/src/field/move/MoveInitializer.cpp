/*
 * Supplies the stopping half of a move and refuses to start one, which derived classes override.
 * `stop` passes the mover's current point to `modify`, which snaps it to a tile centre for both
 * mover and actor.
 */
#include "field/move/MoveInitializer.h"

#include "field/FieldConstant.h"
#include "field/actor/Actor.h"
#include "field/move/Mover.h"

namespace jqv {

MoveResult MoveInitializer::moveTo(const engine::Vec2& /*from*/, const engine::Vec2& /*to*/, float /*speed*/)
{
    return MoveResult{MoveResult::kNoMovement};
}

void MoveInitializer::stop()
{
    const std::shared_ptr<Actor> pActor = lockActor();
    if (pActor && pActor->getMover()) {
        modify(pActor->getMover()->getCurrentPoint(), true);
    }
}

void MoveInitializer::modify(const engine::Vec2& point, bool sendRequest)
{
    const std::shared_ptr<Actor> pActor = lockActor();
    if (!pActor || !pActor->getMover()) {
        return;
    }
    const engine::Vec2 centre = FieldConstant::centeringOfTile(point);
    pActor->getMover()->stop(centre, sendRequest);
    // The map's second axis is the actor's z, and height is set to 0. The mover's stop callback
    // has already run by now, so it still sees the actor's old position.
    pActor->setPosition3(Vector3(centre.x, 0.0f, centre.y));
}

} // namespace jqv
