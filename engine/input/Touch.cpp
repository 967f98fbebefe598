/*
 * Tracks where one finger started, was and is; all three begin equal, so a new touch has a zero
 * delta.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location, float viewHeight)
    : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location),
      m_viewHeight(viewHeight)
{
}

Touch* Touch::create(int id, const Vec2& location, float viewHeight)
{
    return finishCreate(new Touch(id, location, viewHeight), true);
}

void Touch::moveTo(const Vec2& location)
{
    // Saved before the overwrite: moving from (10, 10) to (14, 10) gives a delta of (4, 0).
    m_previousLocation = m_location;
    m_location = location;
}

} // namespace engine
