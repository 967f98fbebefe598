/*
 * Passes the closing state on to the listener: termination happens once on entry, the drain check
 * on each pass.
 */
#include "corelib/net/LSClosing.h"

#include "corelib/net/Listener.h"

namespace tavol {

void LSClosing::onEnter(Listener& listener)
{
    listener.terminateAllConnections();
}

void LSClosing::onExecute(Listener& listener)
{
    listener.closeWhenDrained();
}

void LSClosing::onExit(Listener&)
{
}

} // namespace tavol
