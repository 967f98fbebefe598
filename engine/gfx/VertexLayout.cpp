#include "engine/gfx/VertexLayout.h"

#include <algorithm>

namespace engine::gfx {

std::size_t VertexLayout::extent() const
{
    std::size_t end = positionOffset + sizeof(float) * static_cast<std::size_t>(positionSize);
    if (colorOffset) {
        end = std::max(end, *colorOffset + 4);
    }
    if (texCoordOffset) {
        end = std::max(end, *texCoordOffset + 2 * sizeof(float));
    }
    return end;
}

} // namespace engine::gfx
