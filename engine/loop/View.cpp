#include "engine/loop/View.h"

namespace engine {

View::View(const std::string& name, const Size& frameSize)
    : m_name(name), m_frameSize(frameSize), m_visibleRect(Vec2(), frameSize)
{
}

View* View::create(const std::string& name, const Size& frameSize)
{
    return finishCreate(new View(name, frameSize), true);
}

void View::setFrameSize(const Size& frameSize)
{
    m_frameSize = frameSize;
    m_visibleRect = Rect(Vec2(), frameSize);
}

} // namespace engine
