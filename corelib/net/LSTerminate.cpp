#include "corelib/net/LSTerminate.h"

#include "corelib/net/Listener.h"

namespace tavol {

void LSTerminate::onEnter(Listener& listener)
{
    listener.terminateAllConnections();
}

void LSTerminate::onExecute(Listener& listener)
{
    listener.closeWhenDrained();
}

void LSTerminate::onExit(Listener& listener)
{
    listener.setTaskState(Task::STATE_ENDING);
}

} // namespace tavol
