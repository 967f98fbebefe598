#pragma once

#include "engine/render/RenderCommand.h"

#include <memory>
#include <vector>

namespace engine {

// Collects the commands of one frame's visit and runs them in ascending global z order; commands
// of equal global z keep the order they were queued in (the visit order).
class Renderer {
public:
    void addCommand(std::unique_ptr<RenderCommand> command);
    std::size_t getCommandCount() const { return m_commands.size(); }
    const std::vector<std::unique_ptr<RenderCommand>>& getCommands() const { return m_commands; }

    // Runs and then drops the queued commands.
    void render(gfx::Device& device);
    void clear();

private:
    std::vector<std::unique_ptr<RenderCommand>> m_commands;
};

}
