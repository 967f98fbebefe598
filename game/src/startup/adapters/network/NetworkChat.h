/*
 * Declares the receiving end of the session's chat traffic, one override for each message. Names
 * starting with S_ are messages without a request id, while those starting with C_ and ending in
 * Response answer a request and carry its id. The class has no fields, so it sets no order of
 * calls itself; chat state lies behind ChatSystem.
 */
#pragma once

#include "network/port/ChatPort.h"

namespace jqv {

// The chat system behind the network session's chat port: destinations become chat addresses and
// object ids character ids.
class NetworkChat : public ChatPort {
public:
    // The one message here with two receivers: the chat system first, then the active bout if
    // there is one.
    void S_GMCL_CHAT(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                     const std::string& senderName, const std::string& message) override;
    void S_GMCL_STAMP(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                      const std::string& senderName, const std::string& message) override;
    void S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(
        const std::vector<GmClProto::destination_t>& groups) override;
    void S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(
        const std::vector<GmClProto::destination_t>& groups) override;
    void S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(
        const std::vector<GmClProto::destination_t>& groups) override;
    void S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(
        const std::vector<GmClProto::destination_t>& groups) override;
    void S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned count) override;
    void S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(unsigned count) override;
    // The result may be a failure; it is forwarded all the same, without a test here.
    void C_GMCL_CREATE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result) override;
    void C_GMCL_LEAVE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result) override;
    void C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(unsigned requestId,
                                                      const GmClProto::chat_result& result) override;
    void C_GMCL_INVITE_TO_CHAT_GROUP_Response(unsigned requestId,
                                              const GmClProto::dialog_result& status) override;
    void C_GMCL_POST_DIALOG_ANSWER_Response(unsigned requestId,
                                            const GmClProto::dialog_result& status) override;
    // Both restriction notices pass their ticket by reference without converting it.
    void S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket) override;
    void S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket) override;
};

} // namespace jqv
