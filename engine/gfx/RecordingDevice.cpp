#include "engine/gfx/RecordingDevice.h"

#include <stdexcept>
#include <string>

namespace engine::gfx {

void RecordingDevice::beginFrame()
{
    m_draws.clear();
    m_clears.clear();
    m_inFrame = true;
}

void RecordingDevice::endFrame()
{
    if (m_inFrame) {
        ++m_framesDrawn;
    }
    m_inFrame = false;
}

void RecordingDevice::setScissor(bool enabled, const Rect& box)
{
    m_state.scissorEnabled = enabled;
    m_state.scissorBox = box;
}

void RecordingDevice::clear(const Color4F& color, float depth)
{
    m_clears.push_back(RecordedClear{m_state.renderTarget, color, depth});
}

void RecordingDevice::drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                                 const Mat4& transform)
{
    RecordedDraw draw{
        m_state, primitive, std::vector<Vertex>(vertices, vertices + vertexCount), {}, transform};
    m_draws.push_back(std::move(draw));
}

void RecordingDevice::drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                                  const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform)
{
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) {
            throw std::out_of_range("draw index " + std::to_string(indices[i]) + " at position " +
                                    std::to_string(i) + " is past the " + std::to_string(vertexCount) +
                                    " vertices");
        }
    }
    RecordedDraw draw{m_state, primitive, std::vector<Vertex>(vertices, vertices + vertexCount),
                      std::vector<std::uint16_t>(indices, indices + indexCount), transform};
    m_draws.push_back(std::move(draw));
}

} // namespace engine::gfx
