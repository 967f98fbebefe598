#include "engine/render/Renderer.h"

#include "engine/render/CommandRunner.h"

namespace engine {

void Renderer::addCommand(std::unique_ptr<RenderCommand> command)
{
    if (!m_openGroups.empty()) {
        m_openGroups.back()->addCommand(std::move(command));
        return;
    }
    m_commands.push_back(std::move(command));
}

void Renderer::pushGroup(std::unique_ptr<GroupCommand> group)
{
    GroupCommand* opened = group.get();
    addCommand(std::move(group));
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
    std::vector<std::unique_ptr<RenderCommand>> commands;
    commands.swap(m_commands);
    m_openGroups.clear();
    m_drawnBatches = 0;
    m_drawnVertices = 0;
    CommandRunner(device, this).run(commands);
}

void Renderer::clear()
{
    m_openGroups.clear();
    m_commands.clear();
}

} // namespace engine
