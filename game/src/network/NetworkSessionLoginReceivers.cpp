#include "network/NetworkSession.h"

#include "network/CharModify_Response.h"
#include "network/CharNameCheck_Response.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/RpcAccountLoginReq_Response.h"
#include "network/RpcAppReviewPost_Response.h"
#include "network/RpcCharCreateReq_Response.h"
#include "network/RpcCharList.h"
#include "network/RpcCharLoginReq_Response.h"
#include "network/RpcLockedServerInfo.h"
#include "network/ServerCommandPort.h"
#include "network/authentication/Authentication.h"
#include "network/login/LoginServices.h"
#include "network/login/WarningReceiveInfo.h"
#include "system/command/ChatCmdList.h"
#include "system/logging/Log.h"
#include "system/time/GameTimer.h"

#include "protocol/login_social_field.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr unsigned kWarningConfirmed = 1;
constexpr unsigned kWarningRestrictionNotFound = 2;
constexpr int kLastQuestStateBeforeIntermission = 4;

template <class Message>
void dispatch(ReceiveEventType kind, Message* message)
{
    NetworkManager::event[kind].dispatch(static_cast<NetworkObject*>(message));
}

std::vector<unsigned char> bytesOf(const GmClProto::t_arrSecureSessionToken& token)
{
    return std::vector<unsigned char>(token.get().begin(), token.get().end());
}

} // namespace

void NetworkSession::S_GMCL_SYNC_TIMER(int unixtime, int ms, int, int, int)
{
    logReceivedProcedure("S_GMCL_SYNC_TIMER");
    const std::uint64_t estimate = GameTimer::getImmediateTime();
    GameTimer::sync(unixtime, ms);
    if (m_open && m_pLiveContract) {
        m_pLiveContract->S_GMCL_SYNC_TIMER_Response(unixtime, ms, static_cast<int>(estimate / 1000),
                                                    static_cast<int>(estimate % 1000));
    }
}

void NetworkSession::S_COMMUNICATION_PING_REQ(int serverTimeHigh, int serverTimeLow)
{
    if (!m_open || !m_pLiveContract) {
        return;
    }
    const std::uint64_t now = GameTimer::getImmediateTime();
    m_pLiveContract->S_COMMUNICATION_PING_REQ_Response(serverTimeHigh, serverTimeLow, static_cast<int>(now >> 32),
                                                       static_cast<int>(now & 0xffffffffu));
}

void NetworkSession::S_GMCL_CHAR_LIST(::GmClProto::t_AccountUID accuid, ::GmClProto::CharacterList list)
{
    logReceivedProcedure("S_GMCL_CHAR_LIST");
    RpcCharList* message = RpcCharList::create();
    message->accuid = accuid;
    message->list.assign(list.get().begin(), list.get().end());
    dispatch(ReceiveEventType::S_GMCL_CHAR_LIST, message);
}

void NetworkSession::S_GMCL_LOCKED_SERVER_INFO(::tavol::string server, int port, ::GmClProto::t_ReauthCode reauthCode,
                                               ::GmClProto::t_arrSecureSessionToken secureSessionToken, int expiredAt)
{
    logReceivedProcedure("S_GMCL_LOCKED_SERVER_INFO");
    RpcLockedServerInfo* message = RpcLockedServerInfo::create();
    message->server = server.c_str();
    message->port = port;
    message->reauthCode = reauthCode;
    message->secureSessionToken = bytesOf(secureSessionToken);
    message->expiredAt = expiredAt;
    dispatch(ReceiveEventType::S_GMCL_LOCKED_SERVER_INFO, message);
}

void NetworkSession::S_GMCL_PLAYER_KICKOUT(::tavol::string message, int iCode)
{
    logReceivedProcedure("S_GMCL_PLAYER_KICKOUT");
    authentication::KickOut(message.c_str(), iCode);
}

void NetworkSession::S_GMCL_CAN_EXEC_COMMAND(::GmClProto::t_arrChatCommand arrCommand)
{
    logReceivedProcedure("S_GMCL_CAN_EXEC_COMMAND");
    ChatCmdList::set(arrCommand);
}

void NetworkSession::S_GMCL_ACTIVE_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket active)
{
    ServerCommandPort::get().activateRestriction(active);
}

void NetworkSession::S_GMCL_EXPIRED_RESTRICTION_NOTIFICATION(::GmClProto::active_restriction_ticket expired)
{
    ServerCommandPort::get().expireRestriction(expired);
}

void NetworkSession::S_GMCL_TELOP_SYNC(::GmClProto::t_TelopElements telops)
{
    logReceivedProcedure("S_GMCL_TELOP_SYNC");
    ServerCommandPort::get().syncTelops(telops);
}

void NetworkSession::S_GMCL_SYNC_EVENT_FLAGS(::GmClProto::t_EventFlags stream)
{
    logReceivedProcedure("S_GMCL_SYNC_EVENT_FLAGS");
    ServerCommandPort::get().receiveEventFlags(stream);
}

void NetworkSession::S_GMCL_CHAR_LEVEL_MODIFY(::GmClProto::ObjectUID ouid, ::tavol::string strName, int iBefore,
                                              int iAfter, ::GmClProto::t_arrLevelModifyExtendEffectID extendEffects)
{
    logReceivedProcedure("S_GMCL_CHAR_LEVEL_MODIFY");
    ServerCommandPort& port = ServerCommandPort::get();
    // From the intermission on, the level change waits behind the quest's result presentations.
    const int priority = port.getActiveQuestState() > kLastQuestStateBeforeIntermission ? 2 : 12;
    port.receiveLevelModify(ouid, strName.c_str(), iBefore, iAfter, extendEffects, priority);
}

void NetworkSession::S_GMCL_UPDATE_VARDEL_GAUGE(::GmClProto::t_VardelGaugeInfo)
{
    logReceivedProcedure("S_GMCL_UPDATE_VARDEL_GAUGE");
}

void NetworkSession::S_GMCL_APP_REVIEW_INFO(unsigned int, unsigned int iReason)
{
    logReceivedProcedure("S_GMCL_APP_REVIEW_INFO");
    ServerCommandPort::get().showReviewDialog(static_cast<int>(iReason));
}

void NetworkSession::S_GMCL_SEND_APPSFLYER_EVENT_PARAM(::tavol::string name, ::tavol::string val)
{
    logReceivedProcedure("S_GMCL_SEND_APPSFLYER_EVENT_PARAM");
    LoginServices::get().sendAnalyticsEvent(name.c_str(), {{"event_value_1", val.c_str()}});
}

void NetworkSession::S_GMCL_SEND_WARNING(unsigned int requestId, ::GmClProto::t_WarningInfo warning)
{
    logReceivedProcedure("S_GMCL_SEND_WARNING");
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
    ServerCommandPort::get().addWarning(requestId, info);
}

void NetworkSession::S_GMCL_SEND_URL(::tavol::string url)
{
    logReceivedProcedure("S_GMCL_SEND_URL");
    if (!isOpenableUrl(url.c_str())) {
        log::push(log::Network, log::Error, "S_GMCL_SEND_URL: only http and https URLs are opened.");
        return;
    }
    ServerCommandPort::get().openUrl(url.c_str());
}

void NetworkSession::S_GMCL_OPEN_APPLICATION(::tavol::string lua_script_name, ::tavol::string parameter)
{
    logReceivedProcedure("S_GMCL_OPEN_APPLICATION");
    if (!isResourceScriptName(lua_script_name.c_str())) {
        log::push(log::Network, log::Error, "S_GMCL_OPEN_APPLICATION: the script is not a resource path.");
        return;
    }
    ServerCommandPort::get().openApplicationFromLuaFile(lua_script_name.c_str(), parameter.c_str());
}

void NetworkSession::C_GMCL_ACCOUNT_LOGIN_REQ_Response(::GmClProto::AccountLoginResult,
                                                      ::GmClProto::t_arrSecureSessionToken, int)
{
    logReceivedProcedure("C_GMCL_ACCOUNT_LOGIN_REQ_Response");
}

void NetworkSession::C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response(::GmClProto::AccountLoginResult result,
                                                         ::GmClProto::t_arrSecureSessionToken secureSessionToken,
                                                         int expiredAt)
{
    logReceivedProcedure("C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response");
    RpcAccountLoginReq_Response* message = RpcAccountLoginReq_Response::create();
    message->result = result;
    message->secureSessionToken = bytesOf(secureSessionToken);
    message->expiredAt = expiredAt;
    dispatch(ReceiveEventType::C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response, message);
}

void NetworkSession::C_GMCL_CHAR_LOGIN_REQ_Response(::GmClProto::e_GmClCharLoginReplyCode result, ::GmClProto::t_CUID cuid)
{
    logReceivedProcedure("C_GMCL_CHAR_LOGIN_REQ_Response");
    RpcCharLoginReq_Response* message = RpcCharLoginReq_Response::create();
    message->result = result;
    message->cuid = cuid;
    dispatch(ReceiveEventType::C_GMCL_CHAR_LOGIN_REQ_Response, message);
}

void NetworkSession::C_GMCL_CHAR_LOGOUT_REQ_Response(int)
{
    logReceivedProcedure("C_GMCL_CHAR_LOGOUT_REQ_Response");
    log::push(log::Network, log::Information, "Logout Success");
}

void NetworkSession::C_GMCL_CHAR_CREATE_REQ_Response(::GmClProto::e_GmClCharCreateResult eResult,
                                                     ::GmClProto::CharacterListDataOne tCharacterListDataOne)
{
    logReceivedProcedure("C_GMCL_CHAR_CREATE_REQ_Response");
    RpcCharCreateReq_Response* message = RpcCharCreateReq_Response::create();
    message->eResult = eResult;
    message->tCharacterListDataOne = tCharacterListDataOne;
    dispatch(ReceiveEventType::C_GMCL_CHAR_CREATE_REQ_Response, message);
}

void NetworkSession::C_GMCL_CHAR_NAME_CHECK_REQ_Response(bool canUse, ::tavol::string output, int count)
{
    logReceivedProcedure("C_GMCL_CHAR_NAME_CHECK_REQ_Response");
    CharNameCheck_Response* message = CharNameCheck_Response::create();
    message->canUse = canUse;
    message->output = output.c_str();
    message->count = count;
    dispatch(ReceiveEventType::C_GMCL_CHAR_NAME_CHECK_REQ_Response, message);
}

void NetworkSession::C_GMCL_CHAR_MODIFY_REQ_Response(int result)
{
    logReceivedProcedure("C_GMCL_CHAR_MODIFY_REQ_Response");
    CharModify_Response* message = CharModify_Response::create();
    message->result = result;
    dispatch(ReceiveEventType::C_GMCL_CHAR_MODIFY_REQ_Response, message);
}

void NetworkSession::C_GMCL_APP_REVIEW_POST_REQ_Response(::GmClProto::e_AppReviewResult eResult)
{
    logReceivedProcedure("C_GMCL_APP_REVIEW_POST_REQ_Response");
    RpcAppReviewPost_Response* message = RpcAppReviewPost_Response::create();
    message->eResult = eResult;
    dispatch(ReceiveEventType::C_GMCL_APP_REVIEW_POST_REQ_Response, message);
}

void NetworkSession::C_GMCL_PUSH_NOTIFICATION_REGISTER_DEVICE_Response(::GmClProto::e_PushNotificationResult result)
{
    logReceivedProcedure("C_GMCL_PUSH_NOTIFICATION_REGISTER_DEVICE_Response");
    ServerCommandPort::get().receivePushRegistration(result.value);
}

void NetworkSession::C_GMCL_PUSH_NOTIFICATION_UPDATE_OPTIONS_Response(::GmClProto::e_PushNotificationResult result)
{
    logReceivedProcedure("C_GMCL_PUSH_NOTIFICATION_UPDATE_OPTIONS_Response");
    ServerCommandPort::get().receivePushOptionUpdate(result.value);
}

void NetworkSession::C_GMCL_CONFIRM_WARNING_Response(unsigned int requestId, ::GmClProto::e_WarningResult result)
{
    const auto value = static_cast<unsigned>(result.value);
    if (value == kWarningConfirmed || value == kWarningRestrictionNotFound) {
        ServerCommandPort::get().closeWarningWindow(requestId);
    } else {
        ServerCommandPort::get().enableWarningWindow(requestId);
    }
}

} // namespace jqv
