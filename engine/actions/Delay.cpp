/*
 * Builds, copies and reverses a wait; played backwards it is an equal wait.
 */
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration)
{
    return finishCreate(new Delay(duration), true);
}

Delay* Delay::clone() const
{
    return create(m_duration);
}

Delay* Delay::reverse() const
{
    return clone();
}

} // namespace engine
