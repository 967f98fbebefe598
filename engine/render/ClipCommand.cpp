#include "engine/render/ClipCommand.h"

namespace engine {

void ClipCommand::setOpening(float globalZOrder, const Rect& box)
{
    setGlobalZOrder(globalZOrder);
    m_box = box;
    m_pOpening = nullptr;
}

void ClipCommand::setClosing(float globalZOrder, ClipCommand& opening)
{
    setGlobalZOrder(globalZOrder);
    m_pOpening = &opening;
}

void ClipCommand::execute(gfx::Device& device)
{
    if (m_pOpening) {
        m_pOpening->m_clip.end(device);
        return;
    }
    m_clip.begin(device, m_box);
}

} // namespace engine
