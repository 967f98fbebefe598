#include "engine/render/GroupCommand.h"

#include <algorithm>

namespace engine {

void GroupCommand::addCommand(std::unique_ptr<RenderCommand> command)
{
    m_commands.push_back(std::move(command));
}

void GroupCommand::execute(gfx::Device& device)
{
    executeInOrder(m_commands, device);
}

void GroupCommand::executeInOrder(std::vector<std::unique_ptr<RenderCommand>>& commands, gfx::Device& device)
{
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    for (const auto& command : commands) {
        command->execute(device);
    }
}

} // namespace engine
