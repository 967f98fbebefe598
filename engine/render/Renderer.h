#pragma once

#include "engine/render/GroupCommand.h"
#include "engine/render/RenderCommand.h"

#include <memory>
#include <vector>

namespace engine {

// Collects the commands of one frame's visit and runs them in ascending global z order; commands
// of equal global z keep the order they were queued in (the visit order). While a group is open,
// commands go into it instead. Consecutive textured quad commands of one program, texture and
// blend function are drawn together.
//
// The draw statistics count the draws (batches) and the vertices drawn in the last render; the
// renderer counts its own quads, custom draws add theirs.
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

    // Runs and then drops the queued commands; groups still open are closed. The statistics start
    // again from 0.
    void render(gfx::Device& device);
    void clear();

    void addDrawnBatches(std::size_t batches) { m_drawnBatches += batches; }
    void addDrawnVertices(std::size_t vertices) { m_drawnVertices += vertices; }
    std::size_t getDrawnBatches() const { return m_drawnBatches; }
    std::size_t getDrawnVertices() const { return m_drawnVertices; }

private:
    std::vector<std::unique_ptr<RenderCommand>> m_commands;
    std::vector<GroupCommand*> m_openGroups;
    std::size_t m_drawnBatches = 0;
    std::size_t m_drawnVertices = 0;
};

} // namespace engine
