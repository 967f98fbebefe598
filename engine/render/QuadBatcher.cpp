/*
 * Gathers quad commands into a run, then copies their vertices into one buffer that is drawn
 * whenever it fills up and once more for the rest. The state comes from the first command alone,
 * so a caller must add only commands that can share it. After a draw the run is empty and the quad
 * count is 0, ready for the next `add`.
 */
#include "engine/render/QuadBatcher.h"

#include "engine/gfx/Device.h"
#include "engine/render/QuadCommand.h"

#include <algorithm>

namespace engine {

void QuadBatcher::add(const QuadCommand& command)
{
    m_run.push_back(&command);
    m_quadCount += command.getQuadCount();
}

std::size_t QuadBatcher::draw(gfx::Device& device)
{
    if (m_run.empty()) {
        return 0;
    }
    const QuadCommand& first = *m_run.front();
    device.setProgram(first.getProgram());
    device.setTexture(first.getTexture());
    device.setBlendFunc(first.getBlendFunc());
    std::size_t draws = 0;
    m_vertices.clear();
    for (const QuadCommand* command : m_run) {
        const std::vector<gfx::Vertex>& vertices = command->getVertices();
        auto from = vertices.begin();
        while (from != vertices.end()) {
            // A full buffer holds 16384 quads, or 65536 vertices. It is drawn as soon as it fills,
            // so the room is never 0 here, and a command of 20000 quads goes out as draws of 16384
            // and 3616.
            const std::size_t room = QuadCommand::kMaxQuadsPerDraw * 4 - m_vertices.size();
            const auto count =
                std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(room), vertices.end() - from);
            m_vertices.insert(m_vertices.end(), from, from + count);
            from += count;
            if (m_vertices.size() == QuadCommand::kMaxQuadsPerDraw * 4) {
                drawGathered(device);
                ++draws;
            }
        }
    }
    if (!m_vertices.empty()) {
        drawGathered(device);
        ++draws;
    }
    m_run.clear();
    m_quadCount = 0;
    return draws;
}

void QuadBatcher::drawGathered(gfx::Device& device)
{
    // The index pattern of the first quads is the same for every draw; it only grows.
    const std::size_t quads = m_vertices.size() / 4;
    for (std::size_t quad = m_indices.size() / 6; quad < quads; ++quad) {
        // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10, 10, 9, 11. The last quad a draw
        // can hold, 16383, ends at 65535, the largest 16-bit index.
        const auto first = static_cast<std::uint16_t>(quad * 4);
        for (const std::uint16_t corner : {0, 1, 2, 2, 1, 3}) {
            m_indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    device.drawIndexed(gfx::Primitive::Triangles, m_vertices.data(), m_vertices.size(), m_indices.data(),
                       quads * 6, Mat4());
    m_vertices.clear();
}

} // namespace engine
