#pragma once

#include "base/utility/Coord.h"
#include "base/utility/Vector3.h"
#include "field/entity/IFieldEntity.h"
#include "field/move/MoveResult.h"

#include "engine/math/Vec2.h"

#include <functional>

namespace jqv::field {

// What the field's input commands: an entity that walks between grid coordinates.
class FieldMovableObject : public IFieldEntity {
public:
    // Called with the target map position and the result of the move request.
    using MoveCallback = std::function<void(const engine::Vec2&, MoveResult)>;

    virtual void update(float dt) = 0;
    virtual void move(const Coord& from, const Coord& to, MoveCallback onMoved) = 0;
    virtual void stop() = 0;
    virtual bool isMoving() const = 0;
    virtual Vector3 getPosition3() const = 0;
    virtual void setPosition(const engine::Vec2& position) = 0;
};

} // namespace jqv::field
