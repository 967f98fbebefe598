#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::addCommand(std::unique_ptr<RenderCommand> command)
{
    m_commands.push_back(std::move(command));
}

void Renderer::render(gfx::Device& device)
{
    std::vector<std::unique_ptr<RenderCommand>> commands;
    commands.swap(m_commands);
    std::stable_sort(commands.begin(), commands.end(),
        [](const auto& a, const auto& b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    for (const auto& command : commands) {
        command->execute(device);
    }
}

void Renderer::clear()
{
    m_commands.clear();
}

}
