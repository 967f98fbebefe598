#include "chat/ChatSystem.h"

#include "chat/ChatInputLockManager.h"
#include "system/logging/Log.h"

#include "protocol/login_social_field/active_restriction_ticket.h"

namespace jqv::chat {

bool ChatSystem::tryConvertChannel(std::uint32_t category, Channel& channel)
{
    switch (category) {
    case 1:
        channel = Channel::Direct;
        return true;
    case 8:
        channel = Channel::Area;
        return true;
    case 9:
        channel = Channel::Party;
        return true;
    case 32:
        channel = Channel::Group;
        return true;
    case 200:
        channel = Channel::World;
        return true;
    default:
        log::push(log::Chat, log::Error, "undefined chat::Channel.");
        return false;
    }
}

void ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    Channel channel = Channel::World;
    if (tryConvertChannel(ticket.category, channel)) {
        // The lock time is the lower word taken as a signed 32-bit second count.
        const auto unlockTime = static_cast<std::int32_t>(ticket.until.lower);
        ChatInputLockManager::getInstance()->lockNotify(channel, unlockTime);
    }
}

void ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    Channel channel = Channel::World;
    if (tryConvertChannel(ticket.category, channel)) {
        ChatInputLockManager::getInstance()->unlockNotify(channel, 0);
    }
}

} // namespace jqv::chat
