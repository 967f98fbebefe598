/*
 * Records where a finger went down and tells a tap from a drag by distance in millimetres instead
 * of pixels; a distance exactly at the threshold still counts as a tap.
 */
#include "field/input/Touch.h"

#include "gui/Screen.h"

#include "engine/input/Touch.h"

namespace jqv::field {

Touch* Touch::create(const engine::Touch& touch)
{
    return engine::finishCreate(new Touch(touch), true);
}

Touch::Touch(const engine::Touch& touch) : m_id(touch.getId()), m_startLocation(touch.getLocationInView())
{
}

bool Touch::isMoved(const engine::Vec2& location) const
{
    const float millimetres = gui::Screen::convertPixelToMilliMeter(location.distance(m_startLocation));
    return millimetres / 1000.0f > gui::Screen::touchThreshhold() / 1000.0f;
}

} // namespace jqv::field
