/*
 * Lets field code drive an actor through the player interface without a real character or scene
 * node. A `move` plans a path with the object's own search and hands it to the mover that `create`
 * installed, and `stop` goes through the same initializer. The actor's field position and the
 * screen position are kept apart and never update each other.
 */
#pragma once

#include "field/actor/Actor.h"
#include "field/input/IPlayerCharacter.h"
#include "field/move/MovePathInitializer.h"
#include "field/move/Mover.h"
#include "field/move/MoverSmoothingPath.h"
#include "field/pathfinding/SimpleAStar.h"

#include <memory>

namespace testkit {

// A stand-in for the own player character: an actor with a smoothing-path mover that plans its
// walks over the field's tile graph, reports them to the game server for its area and remembers
// where its node was put.
class WalkingPlayer final : public jqv::Actor,
                            public jqv::field::IPlayerCharacter,
                            public std::enable_shared_from_this<WalkingPlayer> {
public:
    static constexpr float kSpeed = 200.0f;
    static constexpr std::uint64_t kRequestDelay = 250;

    // Players must be made here or otherwise be owned by a `shared_ptr`, since `move` and `stop`
    // call `shared_from_this`. The mover is set first because the next call configures it through
    // `getMover`.
    static std::shared_ptr<WalkingPlayer> create(const jqv::Vector3& position, std::int32_t areaHigh = 0,
                                                 std::int32_t areaLow = 0)
    {
        auto pPlayer = std::make_shared<WalkingPlayer>();
        pPlayer->setMover(std::make_shared<jqv::MoverSmoothingPath>());
        pPlayer->getMover()->enableSendMoveRequest(areaHigh, areaLow, kRequestDelay);
        pPlayer->setPosition3(position);
        return pPlayer;
    }

    // The callback runs before this returns, as soon as the path is planned, so it reports the
    // outcome of planning and not the arrival. It gets the requested target, and an empty callback
    // is allowed.
    void move(const engine::Vec2& from, const engine::Vec2& to, MoveCallback onMoved) override
    {
        jqv::MovePathInitializer initializer(self(), m_pSearch);
        const jqv::MoveResult result = initializer.moveTo(from, to, kSpeed);
        if (onMoved) {
            onMoved(to, result);
        }
    }
    void stop() override { jqv::MovePathInitializer(self(), m_pSearch).stop(); }
    bool isMoving() const override { return jqv::Actor::isMoving(); }
    // Walks take place on the ground plane, so the 2D position is x and z, with the height y left
    // out.
    engine::Vec2 getPosition() const override { return engine::Vec2(getPosition3().x, getPosition3().z); }
    jqv::Vector3 getPosition3() const override { return jqv::Actor::getPosition3(); }
    engine::Node* getNode() const override { return nullptr; }
    void setStopMovementCallback(StopCallback callback) override
    {
        getMover()->setStopMovementCallback(std::move(callback));
    }
    // Only records the value for `screenPosition`. The actor itself stays where it is.
    void setPosition(const engine::Vec2& position) override { m_screenPosition = position; }
    const engine::Vec2& screenPosition() const { return m_screenPosition; }

private:
    std::weak_ptr<jqv::Actor> self() { return std::static_pointer_cast<jqv::Actor>(shared_from_this()); }

    // One search object serves every walk of this player.
    std::shared_ptr<jqv::pathfinding::SimpleAStar> m_pSearch =
        std::make_shared<jqv::pathfinding::SimpleAStar>();
    engine::Vec2 m_screenPosition;
};

} // namespace testkit
