#pragma once

#include "engine/render/RenderCommand.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer;

namespace gfx {
class Device;
}

// Runs commands in ascending global z order (equal z in queue order), a group's commands in their
// own order at the group's place, and draws runs of batchable quad commands together. Counts what it
// draws into the renderer's statistics when it has one.
class CommandRunner {
public:
    CommandRunner(gfx::Device& device, Renderer* pStatistics) : m_device(device), m_pStatistics(pStatistics)
    {
    }

    void run(std::vector<std::unique_ptr<RenderCommand>>& commands);

private:
    gfx::Device& m_device;
    Renderer* m_pStatistics;
};

} // namespace engine
