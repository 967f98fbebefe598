/*
 * A fade to 255 whose reverse goes to 0, not back to the opacity it started from.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return finishCreate(new FadeIn(duration), true);
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

FadeOut* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

} // namespace engine
