/*
 * Receives the server's social traffic: chat, stamps, profile text, party, friend list, blacklist,
 * emotions, chat groups and on-screen notices. Most receivers log the call and then take one of
 * two paths. Either they hand the data to a feature port, turning protocol strings and lists into
 * standard ones where needed, or they create a message object, fill it and dispatch it under its
 * event kind. The blacklist replies do both, port first. The receivers keep no state of their own,
 * and a few end at the log line or do nothing.
 */
#include "network/NetworkSession.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"
#include "network/ReceivedMessageSupport.h"
#include "network/ReceivedTypeCodes.h"
#include "network/port/ChatPort.h"
#include "network/port/CommunityPort.h"
#include "network/port/EntrancePort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/StampPort.h"
#include "network/social/BlackListAppend_Response.h"
#include "network/social/BlackListDelete_Response.h"
#include "network/social/CommunityFriendAddList_Response.h"
#include "network/social/CommunityFriendAdd_Response.h"
#include "network/social/CommunityFriendDelete_Response.h"
#include "network/social/PartyChangeMaxMember_Response.h"
#include "network/social/PartyLeave_Response.h"
#include "network/social/RpcEmotionExecInfo.h"
#include "network/social/RpcEmotionInitInfo.h"
#include "network/social/RpcEmotionUpdateInfo.h"

#include "protocol/login_social_field.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

using received::dispatch;
using received::isLoginCharacter;
using received::toStdString;

namespace {

// Copies the protocol list into a plain vector, in the same order, for the four chat group notices
// that pass one to ChatPort. An empty list gives an empty vector, and the port is still called.
std::vector<GmClProto::destination_t> groupsOf(const GmClProto::destinations& groups)
{
    return std::vector<GmClProto::destination_t>(groups.get().begin(), groups.get().end());
}

// Builds and sends a reply whose only payload is a result number. Message must offer a static
// create(), a result field and setTypeCode(). The three friend replies use it, each with its own
// class, event kind and type code.
template <class Message> void dispatchResult(ReceiveEventType kind, int typeCode, int result)
{
    Message* pMessage = Message::create();
    pMessage->result = result;
    pMessage->setTypeCode(typeCode);
    // Dispatching comes last because the handlers are given this same object, so a field set
    // afterwards could reach them too late. The pointer is not used again after this call.
    dispatch(kind, pMessage);
}

// Serves both leaving and dissolving a party, which share the PartyLeave_Response class. A handler
// can tell them apart by the event kind or by the type code: 93 for leaving, 94 for dissolving.
void dispatchPartyLeave(ReceiveEventType kind, int typeCode, const GmClProto::t_GmPartyUID& partyUID,
                        int result)
{
    PartyLeave_Response* pMessage = PartyLeave_Response::create();
    pMessage->result = result;
    pMessage->partyUID = partyUID;
    pMessage->setTypeCode(typeCode);
    dispatch(kind, pMessage);
}

} // namespace

// Ends at the log line: the parameters are unnamed and nothing is passed on.
void NetworkSession::S_GMCL_CHAT_CH_SEND_REP(int, ::GmClProto::t_GmChatChUID, ::tavol::string,
                                             ::GmClProto::ObjectUID, ::tavol::string, ::GmClProto::ObjectUID,
                                             ::tavol::string)
{
    logReceivedProcedure(__func__);
}

// Accepts the call and drops it, without a log line.
void NetworkSession::S_GMCL_FORMAT_MSG_SEND(::tavol::string, ::GmClProto::t_arrArgParam)
{
}

void NetworkSession::S_GMCL_CHAT_INITIALIZE(::GmClProto::t_arrChatChannel)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_UPDATE_STAMP_AVAILABILITY(::GmClProto::stamps list)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<StampPort>().receiveUpdateAvailability(list);
}

void NetworkSession::S_GMCL_CHAT(::GmClProto::destination_t channel, ::GmClProto::ObjectUID senderUID,
                                 ::tavol::string senderName, ::tavol::string message)
{
    logReceivedProcedure(__func__);
    // Converted once, since both the port and the chat log use the text.
    const std::string text = toStdString(message);
    FeaturePorts::get<ChatPort>().S_GMCL_CHAT(channel, senderUID, toStdString(senderName), text);
    log::push(log::Chat, log::Debug, text);
}

void NetworkSession::S_GMCL_STAMP(::GmClProto::destination_t channel, ::GmClProto::ObjectUID senderUID,
                                  ::tavol::string senderName, ::tavol::string message)
{
    const std::string text = toStdString(message);
    // The stamp text is logged together with the procedure name, so the name is written out here
    // instead of coming from __func__. The %s stops at the first zero byte, while the port below
    // gets the whole string.
    logReceivedProcedure(formatting::Format("S_GMCL_STAMP stamp : %s", text.c_str()).c_str());
    FeaturePorts::get<ChatPort>().S_GMCL_STAMP(channel, senderUID, toStdString(senderName), text);
}

void NetworkSession::S_GMCL_MESSAGE(int, ::GmClProto::t_arrMessageParams)
{
}

void NetworkSession::S_GMCL_CHAR_PROFILE(::GmClProto::t_CUID cuid, ::tavol::string profileText)
{
    logReceivedProcedure(__func__);
    // A profile for another character is ignored, and so is one that arrives before a character
    // login, when the login id is 0.
    if (isLoginCharacter(cuid)) {
        FeaturePorts::get<OwnPort>().setProfile(toStdString(profileText));
    }
}

void NetworkSession::C_GMCL_CHAR_PROFILE_UPDATE_Response(::GmClProto::e_GmClCharProfileResult result,
                                                         ::tavol::string profileTextOut)
{
    logReceivedProcedure(__func__);
    OwnPort& own = FeaturePorts::get<OwnPort>();
    if (result.value == GmClProto::e_GmClCharProfileResult::FAILURE) {
        // On failure the text in the reply is ignored and the current profile is set again to
        // itself, so setProfile runs whatever the result.
        own.setProfile(own.getProfile());
    } else {
        // Any value other than FAILURE lands here, and the profile is taken from the reply, so the
        // server's wording is what the client ends up with.
        own.setProfile(toStdString(profileTextOut));
    }
}

void NetworkSession::S_GMCL_PARTY_SYNC_PARTYINFO(::GmClProto::t_GmPartySyncInfo tPartySyncInfo)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<CommunityPort>().receivePartySyncInfo(tPartySyncInfo);
}

// Passes the request id and status on unchanged. It writes no log line here, unlike the chat group
// replies further down.
void NetworkSession::C_GMCL_INVITE_TO_PARTY_Response(unsigned int request_id,
                                                     ::GmClProto::dialog_result status)
{
    FeaturePorts::get<CommunityPort>().C_GMCL_INVITE_TO_PARTY_Response(request_id, status);
}

void NetworkSession::C_GMCL_APPLY_TO_PARTY_Response(unsigned int request_id,
                                                    ::GmClProto::dialog_result status)
{
    FeaturePorts::get<CommunityPort>().C_GMCL_APPLY_TO_PARTY_Response(request_id, status);
}

void NetworkSession::C_GMCL_PARTY_LEAVE_REQ_Response(::GmClProto::t_GmPartyUID partyUID, int result)
{
    logReceivedProcedure(__func__);
    // The jqv:: prefix is needed: inside this method the bare name would find the member function
    // of the same name, not the event kind. The same holds for the other dispatch calls below.
    dispatchPartyLeave(jqv::C_GMCL_PARTY_LEAVE_REQ_Response, kPartyLeaveTypeCode, partyUID, result);
}

void NetworkSession::C_GMCL_PARTY_DISSOLVE_REQ_Response(::GmClProto::t_GmPartyUID partyUID, int result)
{
    logReceivedProcedure(__func__);
    dispatchPartyLeave(jqv::C_GMCL_PARTY_DISSOLVE_REQ_Response, kPartyDissolveTypeCode, partyUID, result);
}

// Fills its message by hand because it carries the member limit beside the result and the party
// id, which neither shared helper has a parameter for. The result is not checked here, so a
// handler has to read it before relying on uCurrentMemberMaxNum.
void NetworkSession::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response(::GmClProto::t_GmPartyUID partyUID,
                                                                     unsigned int uCurrentMemberMaxNum,
                                                                     int result)
{
    logReceivedProcedure(__func__);
    PartyChangeMaxMember_Response* pMessage = PartyChangeMaxMember_Response::create();
    pMessage->result = result;
    pMessage->uCurrentMemberMaxNum = uCurrentMemberMaxNum;
    pMessage->partyUID = partyUID;
    pMessage->setTypeCode(kPartyChangeMaxMemberTypeCode);
    dispatch(jqv::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response, pMessage);
}

// No result value is treated as an error here; judging it is left to the handlers. A result of 5,
// for example, goes out as a CommunityFriendAdd_Response with result 5 and type code 86.
void NetworkSession::C_GMCL_FRIEND_ADD_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    dispatchResult<CommunityFriendAdd_Response>(jqv::C_GMCL_FRIEND_ADD_REQ_Response, kFriendAddTypeCode,
                                                result);
}

void NetworkSession::C_GMCL_FRIEND_LIST_ADD_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    dispatchResult<CommunityFriendAddList_Response>(jqv::C_GMCL_FRIEND_LIST_ADD_REQ_Response,
                                                    kFriendAddListTypeCode, result);
}

void NetworkSession::C_GMCL_FRIEND_DELETE_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    dispatchResult<CommunityFriendDelete_Response>(jqv::C_GMCL_FRIEND_DELETE_REQ_Response,
                                                   kFriendDeleteTypeCode, result);
}

void NetworkSession::S_GMCL_BLACKLIST_HAVE(::GmClProto::t_BlackList arrBlacklist)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<CommunityPort>().recvGmClBlackListHave(arrBlacklist);
}

void NetworkSession::C_GMCL_BLACKLIST_APPEND_REQ_Response(int iResult, ::GmClProto::t_Black black)
{
    logReceivedProcedure(__func__);
    // The port is called whatever iResult says, and before the event goes out, so a handler that
    // turns to CommunityPort finds it has already been given this result.
    FeaturePorts::get<CommunityPort>().recvGmClBlackListAppend(iResult, black);
    BlackListAppend_Response* pMessage = BlackListAppend_Response::create();
    pMessage->iResult = iResult;
    pMessage->black = black;
    dispatch(jqv::C_GMCL_BLACKLIST_APPEND_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_BLACKLIST_DELETE_REQ_Response(int iResult, ::GmClProto::t_CUID cuid)
{
    logReceivedProcedure(__func__);
    // Keeps the order used for append: port first, then event. The entry is named by its cuid
    // alone, where append carries the whole t_Black.
    FeaturePorts::get<CommunityPort>().recvGmClBlackListDelete(iResult, cuid);
    BlackListDelete_Response* pMessage = BlackListDelete_Response::create();
    pMessage->iResult = iResult;
    pMessage->cuid = cuid;
    dispatch(jqv::C_GMCL_BLACKLIST_DELETE_REQ_Response, pMessage);
}

void NetworkSession::S_GMCL_EMOTION_INITINFO(::GmClProto::t_EmotionInitInfo emotionInitInfo)
{
    logReceivedProcedure(__func__);
    RpcEmotionInitInfo* pMessage = RpcEmotionInitInfo::create();
    pMessage->emotionInitInfo = emotionInitInfo;
    pMessage->setTypeCode(kEmotionInitInfoTypeCode);
    dispatch(jqv::S_GMCL_EMOTION_INITINFO, pMessage);
}

// Carries objectUID beside the emotion, because the event kind and type code alone do not say
// which object the emotion belongs to.
void NetworkSession::S_GMCL_EMOTION_EXECUTE(::GmClProto::ObjectUID objectUID,
                                            ::GmClProto::t_EmotionInfo emotionInfo)
{
    logReceivedProcedure(__func__);
    RpcEmotionExecInfo* pMessage = RpcEmotionExecInfo::create();
    pMessage->objectUID = objectUID;
    pMessage->emotionInfo = emotionInfo;
    pMessage->setTypeCode(kEmotionExecInfoTypeCode);
    dispatch(jqv::S_GMCL_EMOTION_EXECUTE, pMessage);
}

void NetworkSession::S_GMCL_EMOTION_UPDATE(::GmClProto::t_EmotionUpdateInfo emotionUpdateInfo)
{
    logReceivedProcedure(__func__);
    RpcEmotionUpdateInfo* pMessage = RpcEmotionUpdateInfo::create();
    // The other two emotion messages take the protocol struct whole, but this one is copied field
    // by field: the index and icon id become int and the name a std::string. A field added to the
    // protocol struct therefore reaches handlers only if it is also copied here.
    pMessage->emotionIndex = static_cast<int>(emotionUpdateInfo.emotionIndex);
    pMessage->strEmotionName = toStdString(emotionUpdateInfo.strEmotionName);
    pMessage->iconID = static_cast<int>(emotionUpdateInfo.iconID);
    pMessage->isRelease = emotionUpdateInfo.isRelease;
    pMessage->setTypeCode(kEmotionUpdateInfoTypeCode);
    dispatch(jqv::S_GMCL_EMOTION_UPDATE, pMessage);
}

void NetworkSession::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(::GmClProto::destinations groups)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(groupsOf(groups));
}

void NetworkSession::S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(::GmClProto::destinations groups)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_THEY_ARE_KICKED_FROM_THE_CHATGROUP(groupsOf(groups));
}

void NetworkSession::S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(::GmClProto::destinations groups)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_YOU_ARE_INVITED_TO_THE_CHATGROUP(groupsOf(groups));
}

void NetworkSession::S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(::GmClProto::destinations groups)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(groupsOf(groups));
}

// Only logs. The list is not read, unlike in the four invited and kicked notices above.
void NetworkSession::S_GMCL_NOTIFY_CHATGROUP(::GmClProto::destinations)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(unsigned int count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(count);
}

void NetworkSession::S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(unsigned int count)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(count);
}

void NetworkSession::C_GMCL_CREATE_CHATGROUP_Response(unsigned int request_id,
                                                      ::GmClProto::chat_result result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().C_GMCL_CREATE_CHATGROUP_Response(request_id, result);
}

void NetworkSession::C_GMCL_LEAVE_CHATGROUP_Response(unsigned int request_id, ::GmClProto::chat_result result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().C_GMCL_LEAVE_CHATGROUP_Response(request_id, result);
}

void NetworkSession::C_GMCL_INVITE_TO_CHAT_GROUP_Response(unsigned int request_id,
                                                          ::GmClProto::dialog_result status)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().C_GMCL_INVITE_TO_CHAT_GROUP_Response(request_id, status);
}

void NetworkSession::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(unsigned int request_id,
                                                                  ::GmClProto::chat_result status)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(request_id, status);
}

void NetworkSession::C_GMCL_POST_DIALOG_ANSWER_Response(unsigned int request_id,
                                                        ::GmClProto::dialog_result status)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ChatPort>().C_GMCL_POST_DIALOG_ANSWER_Response(request_id, status);
}

void NetworkSession::C_GMCL_CHAT_SEND_REQ_Response(::GmClProto::e_GmClChatSendResult result)
{
    logReceivedProcedure(__func__);
    // Success leaves just the received line, and any other value is logged as an error by its raw
    // number. The result is not forwarded to ChatPort, so this receiver reports a failed send in
    // the log alone.
    if (result.value != GmClProto::e_GmClChatSendResult::E_GMCL_CHAT_SEND_SUCCESS) {
        log::push(log::Network, log::Error, "C_GMCL_CHAT_SEND_REQ_Response ERROR: value %d", result.value);
    }
}

// The request id is unnamed and dropped, so the error line tells what went wrong but not which
// request it was.
void NetworkSession::C_GMCL_STAMP_SEND_REQ_Response(unsigned int, ::GmClProto::chat_result result)
{
    logReceivedProcedure(__func__);
    if (result.value != GmClProto::chat_result::OK) {
        // The enum's own name is logged where it has one. A value outside the list appears as its
        // number, so -1 is shown as "-1" and the line stays usable for codes this client does not
        // list.
        log::push(log::Chat, log::Error, "stamp send req error. result : %s",
                  receivedEnumName(result).c_str());
    }
}

// Ignores the reply, error value included, and logs nothing.
void NetworkSession::C_GMCL_CHAT_CH_SEND_REQ_Response(::GmClProto::e_GmClChatSendError)
{
}

// Drops both the text and the flag, so a filter check has no effect through this receiver.
void NetworkSession::C_GMCL_CHATFILTER_CHECK_REQ_Response(::tavol::string, bool)
{
}

void NetworkSession::C_GMCL_MODIFY_INTRODUCE_REQ_Response(int)
{
}

void NetworkSession::S_GMCL_NOTIFY_INFORMATION_MESSAGE(::tavol::string strMessage, int notify_kind)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<HudPort>().addMessage(toStdString(strMessage), notify_kind);
}

void NetworkSession::S_GMCL_WARP_TIPS_MESSAGE(::GmClProto::t_WarpTipsMessageArray data)
{
    logReceivedProcedure(__func__);
    EntrancePort& entrance = FeaturePorts::get<EntrancePort>();
    // The pool is set up when the first list arrives and kept for later ones, for as long as
    // hasTipsPool() reports it. The check has to come before receiveTipsList so that the pool
    // exists when the tips are handed over.
    if (!entrance.hasTipsPool()) {
        entrance.initializeTipsPool();
    }
    entrance.receiveTipsList(data);
}

} // namespace jqv
