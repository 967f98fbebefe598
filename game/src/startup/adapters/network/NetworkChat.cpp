/*
 * Receives the network session's chat messages and forwards each to the ChatSystem function of the
 * same name. On the way destinations become chat::Group objects, object ids become 64-bit
 * character ids and result structs are reduced to their value. No message is filtered, stored or
 * reordered here; chat text alone has a second receiver, the active bout.
 */
#include "startup/adapters/network/NetworkChat.h"

#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "chat/ChatSystem.h"
#include "chat/Group.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/login_social_field/chat_result.h"
#include "protocol/login_social_field/destination_t.h"
#include "protocol/login_social_field/dialog_result.h"

#include <cstdint>

namespace jqv {

namespace {

using chat::ChatSystem;

// Puts high in the upper 32 bits and low in the lower 32: high 1 and low 2 give 0x100000002. Each
// half is made unsigned 32-bit before it is widened, since a negative low would otherwise fill the
// upper half with sign bits; high 1 and low -1 give 0x1FFFFFFFF.
std::uint64_t characterId(const GmClProto::ObjectUID& uid)
{
    return (std::uint64_t{static_cast<std::uint32_t>(uid.high)} << 32) | static_cast<std::uint32_t>(uid.low);
}

// Builds one Group from each destination in the same order; an empty list stays empty.
std::vector<chat::Group> groupsOf(const std::vector<GmClProto::destination_t>& destinations)
{
    return std::vector<chat::Group>(destinations.begin(), destinations.end());
}

} // namespace

void NetworkChat::S_GMCL_CHAT(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                              const std::string& senderName, const std::string& message)
{
    ChatSystem::S_GMCL_CHAT(chat::Group(group), characterId(senderUID), senderName, message);
    // While a battle runs, the speaker's words also show over its bout character.
    if (BoutSystem* pBout = BattleSystem::getActiveBout()) {
        pBout->addChatMessageToEvent(0, characterId(senderUID), message);
    }
}

// Unlike chat text, a stamp goes to the chat system alone and is not added to a running bout.
void NetworkChat::S_GMCL_STAMP(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                               const std::string& senderName, const std::string& message)
{
    ChatSystem::S_GMCL_STAMP(chat::Group(group), characterId(senderUID), senderName, message);
}

// The four group notices differ only in the function they call, and each passes its whole list on
// in one call.
void NetworkChat::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(
    const std::vector<GmClProto::destination_t>& groups)
{
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(groupsOf(groups));
}

void NetworkChat::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(
    const std::vector<GmClProto::destination_t>& groups)
{
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(groupsOf(groups));
}

void NetworkChat::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(
    const std::vector<GmClProto::destination_t>& groups)
{
    ChatSystem::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(groupsOf(groups));
}

void NetworkChat::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(
    const std::vector<GmClProto::destination_t>& groups)
{
    ChatSystem::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(groupsOf(groups));
}

void NetworkChat::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned count)
{
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(count);
}

void NetworkChat::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(unsigned count)
{
    ChatSystem::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(count);
}

// Success and failure take the same path: the bare value goes on with the request id unchanged,
// and the chat system has to tell them apart.
void NetworkChat::C_GMCL_CREATE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result)
{
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(requestId, result.value);
}

void NetworkChat::C_GMCL_LEAVE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result)
{
    ChatSystem::C_GMCL_LEAVE_CHATGROUP_Response(requestId, result.value);
}

void NetworkChat::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(unsigned requestId,
                                                               const GmClProto::chat_result& result)
{
    ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(requestId, result.value);
}

// Invitations and dialog answers come back as dialog_result, a protocol type separate from the
// chat_result of the other responses, although both are reduced to their value.
void NetworkChat::C_GMCL_INVITE_TO_CHAT_GROUP_Response(unsigned requestId,
                                                       const GmClProto::dialog_result& status)
{
    ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(requestId, status.value);
}

void NetworkChat::C_GMCL_POST_DIALOG_ANSWER_Response(unsigned requestId,
                                                     const GmClProto::dialog_result& status)
{
    ChatSystem::C_GMCL_POST_DIALOG_ANSWER_Response(requestId, status.value);
}

// Restriction tickets go on whole, so the chat system reads the protocol type itself.
void NetworkChat::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    ChatSystem::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(ticket);
}

void NetworkChat::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
{
    ChatSystem::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(ticket);
}

} // namespace jqv
