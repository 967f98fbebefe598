#pragma once

#include "chat/Channel.h"

#include <cstdint>

namespace GmClProto {
class active_restriction_ticket;
}

namespace jqv::chat {

// The chat hub's server-facing operations that do not need a running chat: the category to channel
// conversion and the restriction notices, which reach the process-wide input lock manager.
class ChatSystem {
public:
    ChatSystem() = delete;

    // Logs a category without a channel and gives false.
    static bool tryConvertChannel(std::uint32_t category, Channel& channel);

    static void S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket);
    static void S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket);
};

} // namespace jqv::chat
