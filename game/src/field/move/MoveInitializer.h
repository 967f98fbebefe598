#pragma once

#include "field/move/MoveResult.h"

#include "engine/math/Vec2.h"

#include <memory>

namespace jqv {

class Actor;

// Prepares one move of an actor and hands its mover the waypoints; made for one call.
class MoveInitializer {
public:
    explicit MoveInitializer(std::weak_ptr<Actor> pActor) : m_pActor(std::move(pActor)) {}
    virtual ~MoveInitializer() = default;
    MoveInitializer(const MoveInitializer&) = delete;
    MoveInitializer& operator=(const MoveInitializer&) = delete;

    // Map positions, speed in map units per second.
    virtual MoveResult moveTo(const engine::Vec2& from, const engine::Vec2& to, float speed);
    // Stops the actor at the centre of the tile it is on and tells the server.
    virtual void stop();
    // Stops the actor at the centre of the tile holding `point`.
    virtual void modify(const engine::Vec2& point, bool sendRequest);

protected:
    std::shared_ptr<Actor> lockActor() const { return m_pActor.lock(); }

private:
    std::weak_ptr<Actor> m_pActor;
};

} // namespace jqv
