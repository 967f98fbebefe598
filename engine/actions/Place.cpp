/*
 * Puts the target at the stored position in its one update and does nothing without a target.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position)
{
    return finishCreate(new Place(position), true);
}

Place* Place::clone() const
{
    return create(m_position);
}

void Place::update(float)
{
    if (m_pTarget) {
        m_pTarget->setPosition(m_position);
    }
}

} // namespace engine
