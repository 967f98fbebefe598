/*
 * Receives login, character, clock, notice and warning messages from the server and routes them to
 * the client. Answers that screens wait for are packed into a message and dispatched as events,
 * while notices go straight to a port or a static service. Clock sync and ping are answered at
 * once through m_pLiveContract, and only while m_open is set and the contract exists. Account
 * login and character creation also inform NetworkManager before their event is dispatched.
 * Warnings span two methods joined by the request id: one adds the window, the other closes or
 * re-enables it.
 */
#include "network/NetworkSession.h"

#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "network/GmClContractOperations.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/ReceivedMessageSupport.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/RpcAccountLoginReq_Response.h"
#include "network/authentication/RpcLockedServerInfo.h"
#include "network/login/CharModify_Response.h"
#include "network/login/CharNameCheck_Response.h"
#include "network/login/RpcAppReviewPost_Response.h"
#include "network/login/RpcCharCreateReq_Response.h"
#include "network/login/RpcCharList.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "network/port/ChatPort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PushNotificationPort.h"
#include "network/port/ServerCommandPort.h"
#include "network/port/WarningReceiveInfo.h"
#include "system/command/ChatCmdList.h"

#include "protocol/login_social_field.h"

#include <cstdint>

namespace jqv {

using received::dispatch;

namespace {

// These two results end a warning: C_GMCL_CONFIRM_WARNING_Response closes the window for either of
// them and re-enables it for any other value.
constexpr unsigned kWarningConfirmed = 1;
constexpr unsigned kWarningRestrictionNotFound = 2;
// Upper bound, inclusive, of the quest states in which a level change gets priority 12. State 5
// and above get 2.
constexpr int kLastQuestStateBeforeIntermission = 4;

// Copies the token into a plain byte vector, so the message does not depend on the protocol
// object, which ends with the receiving method. An empty token gives an empty vector.
std::vector<unsigned char> bytesOf(const GmClProto::t_arrSecureSessionToken& token)
{
    return std::vector<unsigned char>(token.get().begin(), token.get().end());
}

} // namespace

void NetworkSession::S_GMCL_SYNC_TIMER(int unixtime, int ms, int, int, int)
{
    logReceivedProcedure(__func__);
    // The clock must be read before sync changes it: the reply reports what the client believed
    // the time to be, and reading it afterwards would hide the difference from the server's time.
    const std::uint64_t estimate = GameTimer::getImmediateTime();
    GameTimer::sync(unixtime, ms);
    // The clock is corrected even when no reply can be sent. The estimate is in milliseconds and
    // is split into seconds and a remainder, so 1700000000123 is sent as 1700000000 and 123, next
    // to the server's own two values.
    if (m_open && m_pLiveContract) {
        m_pLiveContract->S_GMCL_SYNC_TIMER_Response(unixtime, ms, static_cast<int>(estimate / 1000),
                                                    static_cast<int>(estimate % 1000));
    }
}

void NetworkSession::S_COMMUNICATION_PING_REQ(int serverTimeHigh, int serverTimeLow)
{
    // Without an open session and a live contract there is nothing to reply through, so the ping
    // is dropped. Pings are not written to the receive log.
    if (!m_open || !m_pLiveContract) {
        return;
    }
    // The 64-bit time is sent as two 32-bit halves. For 0x18BCFE5687B the high half is 0x18B and
    // the low half 0xCFE5687B. That low half has its top bit set and becomes negative as an int,
    // so whoever joins the halves must treat it as unsigned bits. The server's halves are echoed
    // unchanged.
    const std::uint64_t now = GameTimer::getImmediateTime();
    m_pLiveContract->S_COMMUNICATION_PING_REQ_Response(
        serverTimeHigh, serverTimeLow, static_cast<int>(now >> 32), static_cast<int>(now & 0xffffffffu));
}

void NetworkSession::S_GMCL_CHAR_LIST(::GmClProto::t_AccountUID accuid, ::GmClProto::CharacterList list)
{
    logReceivedProcedure(__func__);
    RpcCharList* pMessage = RpcCharList::create();
    pMessage->accuid = accuid;
    // assign replaces whatever the list held, so the message contains exactly the characters
    // received, and none for an empty list.
    pMessage->list.assign(list.get().begin(), list.get().end());
    dispatch(ReceiveEventType::S_GMCL_CHAR_LIST, pMessage);
}

// The address, port, reauthentication code, token and expiry are only carried in the message. No
// connection is made here; that is left to the receivers of the event.
void NetworkSession::S_GMCL_LOCKED_SERVER_INFO(::tavol::string server, int port,
                                               ::GmClProto::t_ReauthCode reauthCode,
                                               ::GmClProto::t_arrSecureSessionToken secureSessionToken,
                                               int expiredAt)
{
    logReceivedProcedure(__func__);
    RpcLockedServerInfo* pMessage = RpcLockedServerInfo::create();
    pMessage->server = server.c_str();
    pMessage->port = port;
    pMessage->reauthCode = reauthCode;
    pMessage->secureSessionToken = bytesOf(secureSessionToken);
    pMessage->expiredAt = expiredAt;
    dispatch(ReceiveEventType::S_GMCL_LOCKED_SERVER_INFO, pMessage);
}

// Bypasses the event dispatch and gives the text and code directly to the authentication code.
void NetworkSession::S_GMCL_PLAYER_KICKOUT(::tavol::string message, int iCode)
{
    logReceivedProcedure(__func__);
    authentication::KickOut(message.c_str(), iCode);
}

void NetworkSession::S_GMCL_CAN_EXEC_COMMAND(::GmClProto::t_arrChatCommand arrCommand)
{
    logReceivedProcedure(__func__);
    ChatCmdList::set(arrCommand);
}

// The restriction notices, active and expired, go to ChatPort without an entry in the receive log.
void NetworkSession::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket active)
{
    FeaturePorts::get<ChatPort>().S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(active);
}

void NetworkSession::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket expired)
{
    FeaturePorts::get<ChatPort>().S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(expired);
}

void NetworkSession::S_GMCL_TELOP_SYNC(::GmClProto::t_TelopElements telops)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ServerCommandPort>().syncTelops(telops);
}

void NetworkSession::S_GMCL_SYNC_EVENT_FLAGS(::GmClProto::t_EventFlags stream)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<OwnPort>().receiveEventFlags(stream);
}

// With quest state 4 the priority is 12, with state 5 it is 2, so here the lower number means
// later. Both ports get the same priority, which keeps the level change and its effect at the same
// place in the order. The text behind strName ends with this method, so a raw pointer to it must
// not be kept.
void NetworkSession::S_GMCL_CHAR_LEVEL_MODIFY(::GmClProto::ObjectUID ouid, ::tavol::string strName,
                                              int iBefore, int iAfter,
                                              ::GmClProto::t_arrLevelModifyExtendEffectID extendEffects)
{
    logReceivedProcedure(__func__);
    ServerCommandPort& port = FeaturePorts::get<ServerCommandPort>();
    // From the intermission on, the level change waits behind the quest's result presentations.
    const int priority = port.getActiveQuestState() > kLastQuestStateBeforeIntermission ? 2 : 12;
    port.receiveLevelModify(ouid, strName.c_str(), iBefore, iAfter, extendEffects, priority);
    FeaturePorts::get<HudPort>().addCharacterModifyEffectTask(ouid, strName.c_str(), iBefore, iAfter,
                                                              extendEffects, priority);
}

void NetworkSession::S_GMCL_UPDATE_VARDEL_GAUGE(::GmClProto::t_VardelGaugeInfo)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_APP_REVIEW_INFO(unsigned int, unsigned int iReason)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<ServerCommandPort>().showReviewDialog(static_cast<int>(iReason));
}

// The value is sent as a single pair under the fixed key "event_value_1"; only the event name
// varies with the message.
void NetworkSession::S_GMCL_SEND_APPSFLYER_EVENT_PARAM(::tavol::string name, ::tavol::string val)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<LoginServices>().sendAnalyticsEvent(name.c_str(), {{"event_value_1", val.c_str()}});
}

void NetworkSession::S_GMCL_SEND_WARNING(unsigned int requestId, ::GmClProto::t_WarningInfo warning)
{
    logReceivedProcedure(__func__);
    // Only kinds 1 and 2 are accepted. Because of the unsigned cast, a negative kind turns into a
    // large number and is rejected along with 0 and 3. A rejected warning is logged and never
    // reaches the port, so no window is added for its request id.
    const auto kind = static_cast<unsigned>(warning.kind.value);
    if (kind != 1 && kind != 2) {
        log::push(log::WarningContents, log::Error, "undefined WarningWindowType.");
        return;
    }
    WarningReceiveInfo info;
    info.kind = kind;
    info.requestId = requestId;
    info.layoutId = warning.layoutId;
    info.message = warning.message.c_str();
    info.auxiliaryMessage = warning.auxiliaryMessage.c_str();
    // The request id is the key under which C_GMCL_CONFIRM_WARNING_Response later finds this
    // window.
    FeaturePorts::get<ServerCommandPort>().addWarning(requestId, info);
}

void NetworkSession::S_GMCL_SEND_URL(::tavol::string url)
{
    logReceivedProcedure(__func__);
    // The address is chosen by the server, so it is tested before being handed on. One that fails
    // is logged as an error and dropped, and the port is not called.
    if (!isOpenableUrl(url.c_str())) {
        log::push(log::Network, log::Error, "S_GMCL_SEND_URL: only http and https URLs are opened.");
        return;
    }
    FeaturePorts::get<ServerCommandPort>().openUrl(url.c_str());
}

void NetworkSession::S_GMCL_OPEN_APPLICATION(::tavol::string lua_script_name, ::tavol::string parameter)
{
    logReceivedProcedure(__func__);
    // The script name must pass as a resource path before the port may run it. The parameter is
    // not examined here and reaches the port as received.
    if (!isResourceScriptName(lua_script_name.c_str())) {
        log::push(log::Network, log::Error, "S_GMCL_OPEN_APPLICATION: the script is not a resource path.");
        return;
    }
    FeaturePorts::get<ServerCommandPort>().openApplicationFromLuaFile(lua_script_name.c_str(),
                                                                      parameter.c_str());
}

// Only logged. The result, token and expiry are carried on by C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response
// below.
void NetworkSession::C_GMCL_ACCOUNT_LOGIN_REQ_Response(::GmClProto::AccountLoginResult,
                                                       ::GmClProto::t_arrSecureSessionToken, int)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response(
    ::GmClProto::AccountLoginResult result, ::GmClProto::t_arrSecureSessionToken secureSessionToken,
    int expiredAt)
{
    logReceivedProcedure(__func__);
    RpcAccountLoginReq_Response* pMessage = RpcAccountLoginReq_Response::create();
    pMessage->result = result;
    pMessage->secureSessionToken = bytesOf(secureSessionToken);
    pMessage->expiredAt = expiredAt;
    // The manager is told first, so a receiver that reacts to the event finds the login request
    // already marked as answered. This happens for every result, failures included.
    NetworkManager::getInstance()->accountLoginAnswered();
    dispatch(ReceiveEventType::C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_CHAR_LOGIN_REQ_Response(::GmClProto::e_GmClCharLoginReplyCode result,
                                                    ::GmClProto::t_CUID cuid)
{
    logReceivedProcedure(__func__);
    RpcCharLoginReq_Response* pMessage = RpcCharLoginReq_Response::create();
    pMessage->result = result;
    pMessage->cuid = cuid;
    dispatch(ReceiveEventType::C_GMCL_CHAR_LOGIN_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_CHAR_LOGOUT_REQ_Response(int)
{
    logReceivedProcedure(__func__);
    log::push(log::Network, log::Information, "Logout Success");
}

void NetworkSession::C_GMCL_CHAR_CREATE_REQ_Response(::GmClProto::e_GmClCharCreateResult eResult,
                                                     ::GmClProto::CharacterListDataOne tCharacterListDataOne)
{
    logReceivedProcedure(__func__);
    RpcCharCreateReq_Response* pMessage = RpcCharCreateReq_Response::create();
    pMessage->eResult = eResult;
    pMessage->tCharacterListDataOne = tCharacterListDataOne;
    // Same order as for the account login: the pending creation is marked as answered before the
    // event goes out, whether or not it succeeded.
    NetworkManager::getInstance()->characterCreationAnswered();
    dispatch(ReceiveEventType::C_GMCL_CHAR_CREATE_REQ_Response, pMessage);
}

// The text and count are forwarded even when canUse is false, leaving their use to the receiver.
void NetworkSession::C_GMCL_CHAR_NAME_CHECK_REQ_Response(bool canUse, ::tavol::string output, int count)
{
    logReceivedProcedure(__func__);
    CharNameCheck_Response* pMessage = CharNameCheck_Response::create();
    pMessage->canUse = canUse;
    pMessage->output = output.c_str();
    pMessage->count = count;
    dispatch(ReceiveEventType::C_GMCL_CHAR_NAME_CHECK_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_CHAR_MODIFY_REQ_Response(int result)
{
    logReceivedProcedure(__func__);
    CharModify_Response* pMessage = CharModify_Response::create();
    pMessage->result = result;
    dispatch(ReceiveEventType::C_GMCL_CHAR_MODIFY_REQ_Response, pMessage);
}

void NetworkSession::C_GMCL_APP_REVIEW_POST_REQ_Response(::GmClProto::e_AppReviewResult eResult)
{
    logReceivedProcedure(__func__);
    RpcAppReviewPost_Response* pMessage = RpcAppReviewPost_Response::create();
    pMessage->eResult = eResult;
    dispatch(ReceiveEventType::C_GMCL_APP_REVIEW_POST_REQ_Response, pMessage);
}

// The port takes the plain number inside the protocol enum, so it has to know the result values
// itself. The option update below does the same.
void NetworkSession::C_GMCL_PUSH_NOTIFICATION_REGISTER_DEVICE_Response(
    ::GmClProto::e_PushNotificationResult result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<PushNotificationPort>().receiveRegistrationInfo(result.value);
}

void NetworkSession::C_GMCL_PUSH_NOTIFICATION_UPDATE_OPTIONS_Response(
    ::GmClProto::e_PushNotificationResult result)
{
    logReceivedProcedure(__func__);
    FeaturePorts::get<PushNotificationPort>().receivePushNotiicationOptionUpdate(result.value);
}

void NetworkSession::C_GMCL_CONFIRM_WARNING_Response(unsigned int requestId,
                                                     ::GmClProto::e_WarningResult result)
{
    // Results 1 and 2 close the window, since there is nothing left to confirm. Any other value,
    // such as 3, re-enables it, so the player can try again instead of being left with a window
    // that does not respond.
    const auto value = static_cast<unsigned>(result.value);
    if (value == kWarningConfirmed || value == kWarningRestrictionNotFound) {
        FeaturePorts::get<ServerCommandPort>().closeWarningWindow(requestId);
    } else {
        FeaturePorts::get<ServerCommandPort>().enableWarningWindow(requestId);
    }
}

} // namespace jqv
