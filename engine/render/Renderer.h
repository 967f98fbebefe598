#pragma once

#include "engine/gfx/Device.h"
#include "engine/math/Rect.h"
#include "engine/render/ClipCommand.h"
#include "engine/render/CommandPool.h"
#include "engine/render/CommandRunner.h"
#include "engine/render/GroupCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/RenderCommand.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

// Collects the commands of one frame's visit and runs them in ascending global z order; commands
// of equal global z keep the order they were queued in (the visit order). While a group is open,
// commands go into it instead. Consecutive textured quad commands of one program, texture and
// blend function are drawn together.
//
// Quad and clip commands come from the renderer's pools and its lists and scratch storage are kept
// from frame to frame, so a frame that queues no more than an earlier one allocates nothing here.
//
// The draw statistics count the draws (batches) and the vertices drawn in the last render; the
// renderer counts its own quads, custom draws add theirs.
class Renderer {
public:
    // Into the innermost open group, else into the frame; the renderer owns it until it has run.
    void addCommand(std::unique_ptr<RenderCommand> command);
    // Queues a quad command refilled from the pool; `vertices` holds four vertices a quad.
    void addQuads(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                  const gfx::BlendFunc& blend, const gfx::Vertex* vertices, std::size_t vertexCount);
    void addQuad(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                 const gfx::BlendFunc& blend, const std::array<gfx::Vertex, 4>& quad)
    {
        addQuads(globalZOrder, program, texture, blend, quad.data(), quad.size());
    }
    // Queues the opening of a scissor clip to `box` (see `ScissorClip`); the commands queued until
    // its `closeClip` draw inside it.
    ClipCommand& openClip(float globalZOrder, const Rect& box);
    // Queues the closing of a clip opened in the same frame.
    void closeClip(float globalZOrder, ClipCommand& opening);

    std::size_t getCommandCount() const { return m_commands.size(); }
    const std::vector<RenderCommand*>& getCommands() const { return m_commands; }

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
    void queue(RenderCommand& command);
    void finishRender();

    std::vector<RenderCommand*> m_commands;
    std::vector<std::unique_ptr<RenderCommand>> m_ownedCommands;
    CommandPool<QuadCommand> m_quads;
    CommandPool<ClipCommand> m_clips;
    std::vector<GroupCommand*> m_openGroups;
    // The lists of the frame being rendered, kept for their storage.
    std::vector<RenderCommand*> m_renderingCommands;
    std::vector<std::unique_ptr<RenderCommand>> m_renderingOwnedCommands;
    CommandRunner m_runner;
    std::size_t m_drawnBatches = 0;
    std::size_t m_drawnVertices = 0;
};

} // namespace engine
