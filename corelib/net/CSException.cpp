/*
 * Passes a failed connection on to CSTerminate, which flushes, closes the socket and tells the
 * listener.
 */
#include "corelib/net/CSException.h"

#include "corelib/net/CSTerminate.h"
#include "corelib/net/Connection.h"

namespace tavol {

void CSException::onEnter(Connection&)
{
}

void CSException::onExecute(Connection& connection)
{
    connection.requestState(&CSTerminate::getInstance());
}

void CSException::onExit(Connection&)
{
}

} // namespace tavol
