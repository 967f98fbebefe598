/*
 * Holds the surface's size and visible rectangle, and forwards scissor calls to the device the
 * director has at that moment.
 */
#include "engine/loop/View.h"

#include "engine/gfx/Device.h"
#include "engine/loop/Director.h"

namespace engine {

// Must not ask for the director: its constructor creates the default view before the instance
// pointer is set.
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

bool View::isScissorEnabled() const
{
    return Director::getInstance().getDevice().isScissorEnabled();
}

Rect View::getScissorRect() const
{
    return Director::getInstance().getDevice().getScissorBox();
}

void View::setScissorInPoints(float x, float y, float width, float height)
{
    // Setting a box also switches the scissor on; nothing in this class switches it off.
    Director::getInstance().getDevice().setScissor(true, Rect(x, y, width, height));
}

} // namespace engine
