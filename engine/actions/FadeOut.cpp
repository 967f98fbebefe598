#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return finishCreate(new FadeOut(duration), true);
}

} // namespace engine
