#pragma once

#include "base/utility/Vector3.h"

#include "engine/math/Vec2.h"

namespace jqv::field {

// What the terrain asks of an actor standing on it: where it is, how it moves, and where to draw
// it. The field's actors implement it.
class ITerrainActor {
public:
    virtual ~ITerrainActor() = default;
    virtual Vector3 getPosition3() const = 0;
    virtual Vector3 getMoveDirection() const = 0;
    virtual bool isMoving() const = 0;
    virtual bool hasFootObject() const = 0;
    // The local z order and the depth of the actor's node.
    virtual void setPriority(int zOrder, float depthZ) = 0;
    // The actor's screen position under the terrain node.
    virtual void setPosition(const engine::Vec2& position) = 0;

protected:
    ITerrainActor() = default;
    ITerrainActor(const ITerrainActor&) = default;
    ITerrainActor& operator=(const ITerrainActor&) = default;
};

} // namespace jqv::field
