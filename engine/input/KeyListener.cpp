/*
 * Builds key listeners through `finishCreate`, since the constructor is private.
 */
#include "engine/input/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create()
{
    return finishCreate(new KeyListener, true);
}

} // namespace engine
