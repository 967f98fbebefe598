/*
 * Receives chat traffic as one virtual method per message: spoken lines and stamps, group
 * membership notices, size limits, answers to requests and input restrictions. The S_ methods
 * carry no request number, while the C_ methods start with the number of the request they answer
 * and end with its result. Every default logs that it is not wired and drops the message, so a
 * chat system can override the set step by step.
 */
#pragma once

#include "network/port/FeaturePorts.h"

#include <string>
#include <vector>

namespace GmClProto {
// These types appear only behind references, also as vector elements, so this header needs no
// protocol definitions; code that walks a group list does.
class ObjectUID;
class active_restriction_ticket;
class chat_result;
class destination_t;
class dialog_result;
} // namespace GmClProto

namespace jqv {

// The chat system's receiving side. Addresses arrive as the server's destinations; the chat system
// turns each into its own group address.
class ChatPort {
public:
    // Passed with the method name to each log call, so that equally named operations of different
    // ports can be told apart.
    static constexpr const char* kName = "ChatPort";

    virtual ~ChatPort() = default;

    // Shares its parameter list with S_GMCL_STAMP, so the compiler can't notice two swapped
    // overrides.
    virtual void S_GMCL_CHAT(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                             const std::string& senderName, const std::string& message)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_STAMP(const GmClProto::destination_t& group, const GmClProto::ObjectUID& senderUID,
                              const std::string& senderName, const std::string& message)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Brings only the groups, not who joined them; an implementation that shows members has to get
    // them elsewhere.
    virtual void
    S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<GmClProto::destination_t>& groups)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<GmClProto::destination_t>& groups)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The four membership notices have identical parameters, so the method called is the only
    // thing that tells joining from leaving and the own player from others.
    virtual void
    S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(const std::vector<GmClProto::destination_t>& groups)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(const std::vector<GmClProto::destination_t>& groups)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The limit arrives as a message of its own, separate from the member limit below, so neither
    // can be assumed to be known when the other comes.
    virtual void S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned count)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(unsigned count)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // requestId is what ties the answer to its request, since the result is the only other thing
    // passed: the new group itself is not among the arguments.
    virtual void C_GMCL_CREATE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_LEAVE_CHATGROUP_Response(unsigned requestId, const GmClProto::chat_result& result)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Answers with a dialog_result, as the dialog answer below does, whereas creating, leaving and
    // updating a group report a chat_result; the two can't share one result handler without an
    // overload or a template.
    virtual void C_GMCL_INVITE_TO_CHAT_GROUP_Response(unsigned requestId,
                                                      const GmClProto::dialog_result& status)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(unsigned requestId,
                                                              const GmClProto::chat_result& result)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_POST_DIALOG_ANSWER_Response(unsigned requestId,
                                                    const GmClProto::dialog_result& status)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The chat restrictions: they lock and unlock chat input whether or not the chat runs.
    virtual void S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Takes the same ticket type as the activation, so an implementation can match the end of a
    // restriction to its start by the ticket.
    virtual void S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(const GmClProto::active_restriction_ticket& ticket)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
