#pragma once

#include "base/utility/Vector3.h"
#include "field/move/MoveResult.h"

#include "engine/math/Vec2.h"

#include <functional>

namespace engine {
class Node;
} // namespace engine

namespace jqv::field {

// What the field's input needs of the own player character: walking to a map position, stopping,
// and where it stands. The character code implements it.
class IPlayerCharacter {
public:
    // Called with the target position and the result of the move request.
    using MoveCallback = std::function<void(const engine::Vec2&, MoveResult)>;
    using StopCallback = std::function<void()>;

    virtual ~IPlayerCharacter() = default;
    virtual void move(const engine::Vec2& from, const engine::Vec2& to, MoveCallback onMoved) = 0;
    virtual void stop() = 0;
    virtual bool isMoving() const = 0;
    virtual engine::Vec2 getPosition() const = 0;
    virtual Vector3 getPosition3() const = 0;
    // The drawn character's node; null when it has none.
    virtual engine::Node* getNode() const = 0;
    // Runs whenever a walk of the character ends; empty runs nothing.
    virtual void setStopMovementCallback(StopCallback callback) = 0;

protected:
    IPlayerCharacter() = default;
    IPlayerCharacter(const IPlayerCharacter&) = default;
    IPlayerCharacter& operator=(const IPlayerCharacter&) = default;
};

} // namespace jqv::field
