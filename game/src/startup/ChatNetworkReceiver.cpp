/*
 * Passes the two restriction tickets that reach the chat port straight to the chat system's static
 * handlers of the same names, keeping nothing itself.
 */
#include "startup/ChatNetworkReceiver.h"

#include "chat/ChatSystem.h"

namespace jqv {

void ChatNetworkReceiver::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(
    const GmClProto::active_restriction_ticket& ticket)
{
    chat::ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket);
}

void ChatNetworkReceiver::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(
    const GmClProto::active_restriction_ticket& ticket)
{
    chat::ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket);
}

} // namespace jqv
