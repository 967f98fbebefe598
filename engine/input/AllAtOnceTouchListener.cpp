#include "engine/input/AllAtOnceTouchListener.h"

namespace engine {

AllAtOnceTouchListener* AllAtOnceTouchListener::create()
{
    return finishCreate(new AllAtOnceTouchListener, true);
}

} // namespace engine
