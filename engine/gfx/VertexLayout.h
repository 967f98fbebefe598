#pragma once

#include "engine/gfx/Vertex.h"

#include <cstddef>
#include <optional>

namespace engine::gfx {

// Where the attributes of a vertex lie in a vertex buffer: a position of 2 or 3 floats (z 0 for
// 2), an optional colour of 4 normalised bytes (white without) and optional texture coordinates of
// 2 floats ((0, 0) without).
struct VertexLayout {
    std::size_t stride = sizeof(Vertex);
    int positionSize = 3;
    std::size_t positionOffset = 0;
    std::optional<std::size_t> colorOffset = 12;
    std::optional<std::size_t> texCoordOffset = 16;

    // The 24-byte layout of `Vertex`.
    static VertexLayout standard() { return VertexLayout(); }
    // The bytes one vertex needs from its start.
    std::size_t extent() const;
};

} // namespace engine::gfx
