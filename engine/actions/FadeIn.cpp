#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return finishCreate(new FadeIn(duration), true);
}

} // namespace engine
