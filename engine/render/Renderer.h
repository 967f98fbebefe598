#pragma once

#include "engine/render/GroupCommand.h"
#include "engine/render/RenderCommand.h"

#include <memory>
#include <vector>

namespace engine {

// Collects the commands of one frame's visit and runs them in ascending global z order; commands
// of equal global z keep the order they were queued in (the visit order). While a group is open,
// commands go into it instead.
class Renderer {
public:
    // Into the innermost open group, else into the frame.
    void addCommand(std::unique_ptr<RenderCommand> command);
    std::size_t getCommandCount() const { return m_commands.size(); }
    const std::vector<std::unique_ptr<RenderCommand>>& getCommands() const { return m_commands; }

    // Queues the group and opens it: the following commands go into it until `popGroup`.
    void pushGroup(std::unique_ptr<GroupCommand> group);
    // Closes the innermost open group; nothing when none is open.
    void popGroup();

    // Runs and then drops the queued commands; groups still open are closed.
    void render(gfx::Device& device);
    void clear();

private:
    std::vector<std::unique_ptr<RenderCommand>> m_commands;
    std::vector<GroupCommand*> m_openGroups;
};

} // namespace engine
