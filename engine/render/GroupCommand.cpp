#include "engine/render/GroupCommand.h"

#include "engine/render/CommandRunner.h"

namespace engine {

void GroupCommand::addCommand(std::unique_ptr<RenderCommand> command)
{
    m_commands.push_back(std::move(command));
}

void GroupCommand::execute(gfx::Device& device)
{
    CommandRunner(device, nullptr).run(m_commands);
}

} // namespace engine
