#pragma once

#include "engine/render/QuadBatcher.h"
#include "engine/render/RenderCommand.h"

#include <cstddef>
#include <vector>

namespace engine {

class Renderer;

namespace gfx {
class Device;
}

// Runs commands in ascending global z order (equal z in queue order), a group's commands in their
// own order at the group's place, and draws runs of batchable quad commands together. Counts what it
// draws into the renderer's statistics when it has one. Its scratch storage is kept from one run to
// the next.
class CommandRunner {
public:
    // Sorts `commands` in place, then runs them.
    void run(gfx::Device& device, std::vector<RenderCommand*>& commands, Renderer* pStatistics);

private:
    void sortByGlobalZ(std::vector<RenderCommand*>& commands);

    std::vector<RenderCommand*> m_scratch;
    QuadBatcher m_batcher;
};

} // namespace engine
