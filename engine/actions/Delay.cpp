#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration)
{
    return finishCreate(new Delay(duration), true);
}

} // namespace engine
