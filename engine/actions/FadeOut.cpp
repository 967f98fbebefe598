/*
 * FadeIn and FadeOut create each other as reverses; the include of FadeIn sits here because its
 * header already includes this class's header.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return finishCreate(new FadeOut(duration), true);
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

IntervalAction* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

} // namespace engine
