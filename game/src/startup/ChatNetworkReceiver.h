#pragma once

#include "network/port/ChatPort.h"

namespace jqv {

// The chat system behind the network session's chat port.
class ChatNetworkReceiver : public ChatPort {
public:
    void S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket) override;
    void S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket) override;
};

} // namespace jqv
