/*
 * Runs the group's commands through a fresh `CommandRunner`, with a null third argument.
 */
#include "engine/render/GroupCommand.h"

#include "engine/render/CommandRunner.h"

namespace engine {

void GroupCommand::execute(gfx::Device& device)
{
    CommandRunner().run(device, m_commands, nullptr);
}

} // namespace engine
