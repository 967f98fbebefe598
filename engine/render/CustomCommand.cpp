/*
 * Runs the stored function when executed, and does nothing when it is empty.
 */
#include "engine/render/CustomCommand.h"

namespace engine {

void CustomCommand::execute(gfx::Device& device)
{
    if (m_function) {
        m_function(device);
    }
}

} // namespace engine
