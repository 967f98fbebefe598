/*
 * Collects a frame's commands and hands them to the runner in `render`. Each one passes through
 * `queue`, which picks the innermost open group or else the frame's list. Those lists hold plain
 * pointers, while the owned list and the pools keep the commands themselves. Rendering swaps the
 * lists first, so a running command can queue new ones without changing the list being run.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::queue(RenderCommand& command)
{
    if (!m_openGroups.empty()) {
        m_openGroups.back()->addCommand(command);
        return;
    }
    m_commands.push_back(&command);
}

void Renderer::addCommand(std::unique_ptr<RenderCommand> command)
{
    // Taken before the move empties `command`, which must not be null.
    RenderCommand& queued = *command;
    m_ownedCommands.push_back(std::move(command));
    queue(queued);
}

void Renderer::addQuads(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                        const gfx::BlendFunc& blend, const gfx::Vertex* vertices, std::size_t vertexCount)
{
    QuadCommand& command = m_quads.take();
    command.set(globalZOrder, program, texture, blend, vertices, vertexCount);
    queue(command);
}

ClipCommand& Renderer::openClip(float globalZOrder, const Rect& box)
{
    ClipCommand& command = m_clips.take();
    command.setOpening(globalZOrder, box);
    queue(command);
    return command;
}

void Renderer::closeClip(float globalZOrder, ClipCommand& opening)
{
    ClipCommand& command = m_clips.take();
    command.setClosing(globalZOrder, opening);
    queue(command);
}

void Renderer::pushGroup(std::unique_ptr<GroupCommand> group)
{
    GroupCommand* opened = group.get();
    addCommand(std::move(group));
    // Opened only after it is queued, so the group lands in the enclosing group or the frame and
    // not in itself.
    m_openGroups.push_back(opened);
}

void Renderer::popGroup()
{
    if (!m_openGroups.empty()) {
        m_openGroups.pop_back();
    }
}

void Renderer::render(gfx::Device& device)
{
    // Commands queued while these run belong to the next frame.
    m_renderingCommands.swap(m_commands);
    m_renderingOwnedCommands.swap(m_ownedCommands);
    m_quads.beginRender();
    m_clips.beginRender();
    // The open groups belong to the frame about to run; a pointer kept here would send later
    // commands into a group that is destroyed in `finishRender`.
    m_openGroups.clear();
    m_drawnBatches = 0;
    m_drawnVertices = 0;
    // The frame's commands are given back also when one of them throws.
    struct FrameEnd {
        Renderer& renderer;
        ~FrameEnd() { renderer.finishRender(); }
    } frameEnd{*this};
    m_runner.run(device, m_renderingCommands, this);
}

void Renderer::finishRender()
{
    // Clearing keeps the vectors' capacity, which the next swap hands back to the collecting
    // lists.
    m_renderingCommands.clear();
    m_renderingOwnedCommands.clear();
    m_quads.endRender();
    m_clips.endRender();
}

void Renderer::clear()
{
    m_openGroups.clear();
    m_commands.clear();
    m_ownedCommands.clear();
    m_quads.clear();
    m_clips.clear();
}

} // namespace engine
