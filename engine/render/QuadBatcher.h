#pragma once

#include "engine/gfx/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class QuadCommand;

namespace gfx {
class Device;
}

// Draws runs of quad commands together. Its scratch storage (the run, the gathered vertices and the
// indices) is kept from one draw to the next, so drawing runs no larger than earlier ones allocates
// nothing.
class QuadBatcher {
public:
    // Adds a command to the run; the caller keeps it alive until `draw`.
    void add(const QuadCommand& command);
    bool empty() const { return m_run.empty(); }
    std::size_t getQuadCount() const { return m_quadCount; }

    // Sets the state of the run's first command and draws the quads of all in order, in draws of at
    // most `QuadCommand::kMaxQuadsPerDraw` quads; empties the run and returns the draws made.
    std::size_t draw(gfx::Device& device);

private:
    void drawGathered(gfx::Device& device);

    std::vector<const QuadCommand*> m_run;
    std::size_t m_quadCount = 0;
    std::vector<gfx::Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
