/*
 * Blends width and height linearly on each update, so a start width of 100 and an end width of 300
 * give 150 at t = 0.25. The sizes never change after construction, which lets clone and reverse
 * build fresh actions from them.
 */
#include "chat_window/ResizeAction.h"

#include "engine/scene/Node.h"

namespace jqv::chat {

ResizeAction* ResizeAction::create(float duration, const engine::Size& start, const engine::Size& end)
{
    return engine::finishCreate(new ResizeAction(duration, start, end), true);
}

void ResizeAction::update(float t)
{
    if (engine::Node* pTarget = getTarget()) {
        pTarget->setContentSize(engine::Size(m_start.width * (1.0f - t) + m_end.width * t,
                                             m_start.height * (1.0f - t) + m_end.height * t));
    }
}

ResizeAction* ResizeAction::clone() const
{
    return create(m_duration, m_start, m_end);
}

ResizeAction* ResizeAction::reverse() const
{
    return create(m_duration, m_end, m_start);
}

} // namespace jqv::chat
