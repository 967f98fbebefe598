/*
 * Requests no other state, so leaving idle takes a request from outside.
 */
#include "corelib/net/CSIdle.h"

namespace tavol {

void CSIdle::onEnter(Connection&)
{
}

void CSIdle::onExecute(Connection&)
{
}

void CSIdle::onExit(Connection&)
{
}

} // namespace tavol
