#pragma once

#include "engine/math/Vec2.h"

namespace map::data {
class Vertex;
} // namespace map::data

namespace jqv::field {

// One corner of a chip's or a structure's polygon: pixels in the terrain node and texture
// coordinates.
class FieldVertex {
public:
    FieldVertex() = default;
    FieldVertex(float x, float y, float u, float v) : position(x, y), texCoord(u, v) {}
    explicit FieldVertex(const map::data::Vertex& vertex);

    engine::Vec2 position;
    engine::Vec2 texCoord;
};

} // namespace jqv::field
