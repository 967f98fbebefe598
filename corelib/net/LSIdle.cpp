/*
 * Empty hooks: leaving this state takes a request from elsewhere.
 */
#include "corelib/net/LSIdle.h"

namespace tavol {

void LSIdle::onEnter(Listener&)
{
}

void LSIdle::onExecute(Listener&)
{
}

void LSIdle::onExit(Listener&)
{
}

} // namespace tavol
