/*
 * Drives a login as a chain of events: account login, character list, character login, then the
 * session start. Each handler checks that the behaviour was not dropped, does its step and either
 * triggers the next one or ends the behaviour as failed. An empty character list pauses the chain
 * until a character creation answer arrives. The outcome is kept in the context's
 * lastLogin.succeeded, which onExit() reads to decide whether to switch to ExitServiceBehavior, so
 * it has to be set before the behaviour finishes.
 */
#include "network/login/AuthenticationBehavior.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "network/GmClContractOperations.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/authentication/AuthErrorInfo.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/Login.h"
#include "network/login/RpcCharCreateReq_Response.h"
#include "network/login/RpcCharList.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/port/WarningReceiveInfo.h"
#include "network/rpc/TypedAnswer.h"

#include "base/json11/Json.h"
#include "protocol/common/e_VarnisaClientType.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jqv::login {

namespace {

using Reply = GmClProto::e_GmClCharLoginReplyCode;

// The first three are text kinds for failWithText(); the last two are authentication error codes
// that open the warning window instead of a plain pop-up.
constexpr int kLoginGeneral = 7;
constexpr int kLoginLimited = 8;
constexpr int kNotCreated = 9;
constexpr int kRefusedAccount = 3;
constexpr int kSuspendedAccount = 4;

bool isSameCUID(const GmClProto::t_CUID& first, const GmClProto::t_CUID& second)
{
    return first.high == second.high && first.low == second.low;
}

bool isZero(const GmClProto::t_CUID& cuid)
{
    return cuid.high == 0 && cuid.low == 0;
}

std::uint64_t toValue(const GmClProto::t_CUID& cuid)
{
    // Each half passes through an unsigned 32-bit type, so a negative low half cannot spread its
    // sign bits over the high one. High 1 and low 2 give 4294967298.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cuid.high)) << 32) |
           static_cast<std::uint32_t>(cuid.low);
}

const char* loginMethodName(int method)
{
    switch (method) {
    case 1:
        return "quelda login";
    case 2:
        return "zamvoly login";
    case 3:
        return "facebook login";
    case 4:
        return "guest login";
    default:
        return "unknown login";
    }
}

} // namespace

std::string toDecimalString(const GmClProto::t_CUID& cuid)
{
    return std::to_string(toValue(cuid));
}

void AuthenticationBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    m_pContext = pContext;
    // Listeners come before the account login starts, so that an early event still finds its
    // handler.
    registerListeners();
    if (pContext->relogin != 1) {
        startAccountLogin();
        return;
    }
    // The server warps the character as soon as it is logged in again: the game-entry scene must be
    // in place by then, or the warp's own scene change would replace it before it is shown.
    std::shared_ptr<AuthenticationBehavior> pKept = self<AuthenticationBehavior>();
    // The closure keeps the behaviour alive until the scene change calls back; it may have been
    // dropped meanwhile, hence the check before the login starts.
    FeaturePorts::get<LoginServices>().changeToGameEntryScene([pKept] {
        if (!pKept->isDropped()) {
            pKept->startAccountLogin();
        }
    });
}

void AuthenticationBehavior::startAccountLogin()
{
    if (HostEntry::isAuthenticationEnabled()) {
        authentication::StartAccountLogin();
    } else {
        authentication::StartAccountLoginForDevelop(m_pContext->lastLogin.accountToken);
    }
}

void AuthenticationBehavior::registerListeners()
{
    // The callbacks share ownership of the behaviour, so it stays alive while they are registered.
    // That is why unregisterListeners() has to run when it ends.
    std::shared_ptr<AuthenticationBehavior> pKept = self<AuthenticationBehavior>();
    m_authRegistrations.push_back(
        authentication::AddEventListener(authentication::EventType::Complete, this,
                                         [pKept](engine::Ref* pObject) { pKept->onAuthComplete(pObject); }));
    m_authRegistrations.push_back(
        authentication::AddEventListener(authentication::EventType::Error, this,
                                         [pKept](engine::Ref* pCapsule) { pKept->onAuthError(pCapsule); }));
    NetworkManager::event[S_GMCL_CHAR_LIST].addEventListener(
        &m_targets[0], [pKept](NetworkObject* pObject) { pKept->onReceiveCharacterList(pObject); });
    // The second callback covers an answer of another class and passes null, which the handler
    // treats as a failed login.
    rpc::listenForAnswer<RpcCharLoginReq_Response>(
        C_GMCL_CHAR_LOGIN_REQ_Response, &m_targets[1],
        [pKept](RpcCharLoginReq_Response& answer) { pKept->onReceiveCharacterLoginResponse(&answer); },
        [pKept] { pKept->onReceiveCharacterLoginResponse(nullptr); });
    rpc::listenForAnswer<RpcCharCreateReq_Response>(
        C_GMCL_CHAR_CREATE_REQ_Response, &m_targets[2],
        [pKept](RpcCharCreateReq_Response& answer) { pKept->onReceiveCharacterCreateResponse(&answer); },
        [pKept] { pKept->onReceiveCharacterCreateResponse(nullptr); });
    // The kind and target pairs repeat those used above; a pair left out here would not be removed
    // by unregisterListeners().
    m_receiveRegistrations.push_back({S_GMCL_CHAR_LIST, &m_targets[0]});
    m_receiveRegistrations.push_back({C_GMCL_CHAR_LOGIN_REQ_Response, &m_targets[1]});
    m_receiveRegistrations.push_back({C_GMCL_CHAR_CREATE_REQ_Response, &m_targets[2]});
}

void AuthenticationBehavior::unregisterListeners()
{
    for (const ReceiveRegistration& registration : m_receiveRegistrations) {
        NetworkManager::event[registration.kind].removeEventListener(registration.pTarget);
    }
    // Both lists are emptied after removal, so a second call, as when onExit() and onDropped()
    // both run, does nothing.
    m_receiveRegistrations.clear();
    for (const authentication::EventListener& registration : m_authRegistrations) {
        authentication::RemoveEventListener(registration);
    }
    m_authRegistrations.clear();
}

void AuthenticationBehavior::onDropped()
{
    Behavior::onDropped();
    unregisterListeners();
    cancelAnswerWaits();
}

void AuthenticationBehavior::cancelAnswerWaits()
{
    m_characterList.cancel();
    m_characterLoginAnswer.cancel();
}

void AuthenticationBehavior::failWithText(int textKind)
{
    // Set before the pop-up, because finishing leads to onExit(), which reads it.
    m_pContext->lastLogin.succeeded = false;
    popUpAndFinish(textKind, LoginServices::kTouchButtons);
}

void AuthenticationBehavior::failSilently()
{
    m_pContext->lastLogin.succeeded = false;
    finish();
}

void AuthenticationBehavior::onAuthComplete(engine::Ref*)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onAuthComplete");
    if (!NetworkManager::getGmCl()) {
        failSilently();
        return;
    }
    // Nothing is requested here: the server sends the list by itself, and this only starts the
    // wait. If the deadline passes, the sessions are dropped as lost.
    m_characterList.sent([] { NetworkManager::getInstance()->dropSessionsAsLost(); });
}

void AuthenticationBehavior::onAuthError(engine::Ref* pCapsule)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Error, "AuthenticationBehavior::onAuthError");
    m_pContext->lastLogin.succeeded = false;
    // The cast gives null for a capsule of another type, and the default message below is then
    // used.
    const auto* pError = dynamic_cast<CCCapsule<authentication::AuthErrorInfo>*>(pCapsule);
    if (pError &&
        (pError->getValue().code == kRefusedAccount || pError->getValue().code == kSuspendedAccount)) {
        WarningReceiveInfo info;
        info.kind = static_cast<std::uint32_t>(pError->getValue().code);
        info.message = pError->getValue().message;
        std::shared_ptr<Behavior> pKept = shared_from_this();
        // The behaviour finishes from the window's callback, not here; the shared pointer keeps it
        // alive until then.
        FeaturePorts::get<LoginServices>().openWarningWindow(info, [pKept] { pKept->finish(); });
        return;
    }
    const std::string message = pError && !pError->getValue().message.empty()
                                    ? pError->getValue().message
                                    : "Authentication error occurred.";
    popUpTextAndFinish(message, LoginServices::kTouchButtons);
}

void AuthenticationBehavior::onReceiveCharacterList(NetworkObject* pObject)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterList");
    // Ends the wait before the object is checked, so an unusable list fails once here and not
    // again at the deadline.
    m_characterList.answered();
    auto* pList = dynamic_cast<RpcCharList*>(pObject);
    if (!pList || !NetworkManager::getGmCl()) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterList] Network Error.");
        failSilently();
        return;
    }
    m_pCharacters = std::make_shared<CharacterInfoList>();
    for (const GmClProto::CharacterListDataOne& entry : pList->list) {
        m_pCharacters->push_back(CharacterInfo::fromListData(entry));
    }
    // Listeners get the list even when it is empty. In that case no login is requested, and the
    // chain goes on from onReceiveCharacterCreateResponse().
    characterListDelegate()(m_pCharacters);
    if (!m_pCharacters->empty()) {
        requestCharacterLogin();
    }
}

void AuthenticationBehavior::onReceiveCharacterCreateResponse(RpcCharCreateReq_Response* pCreated)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterCreateResponse");
    if (!pCreated || !NetworkManager::getGmCl() ||
        pCreated->eResult.value != GmClProto::e_GmClCharCreateResult::E_GMCL_CHAR_CREATE_RESULT_SUCCESS) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterCreateResponse] Network Error.");
        failWithText(kNotCreated);
        return;
    }
    characterCreateDelegate()(pCreated);
    // The new character replaces the list, so requestCharacterLogin() has one candidate; a
    // non-zero loginCUID still has to match it.
    m_pCharacters = std::make_shared<CharacterInfoList>(
        CharacterInfoList{CharacterInfo::fromListData(pCreated->tCharacterListDataOne)});
    requestCharacterLogin();
}

void AuthenticationBehavior::requestCharacterLogin()
{
    GmClContract* pSession = NetworkManager::getGmCl();
    const CharacterInfo* pChosen = nullptr;
    if (m_pCharacters && !m_pCharacters->empty() && pSession) {
        const GmClProto::t_CUID& wanted = m_pContext->lastLogin.loginCUID;
        for (const CharacterInfo& character : *m_pCharacters) {
            // A wanted id of zero means no preference and takes the first character. Any other id
            // has to match both halves, and without a match the login fails rather than falling
            // back to another character.
            if (isZero(wanted) || isSameCUID(character.cuid, wanted)) {
                pChosen = &character;
                break;
            }
        }
    }
    if (!pChosen) {
        log::push(log::Network, log::Error, "[AuthenticationBehavior::requestCharacterLogin] Can't login");
        failSilently();
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::requestCharacterLogin");
    pSession->C_GMCL_CHAR_LOGIN_REQ(pChosen->cuid);
    // Starts the deadline for the answer; onReceiveCharacterLoginResponse() ends it.
    m_characterLoginAnswer.sent([] { NetworkManager::getInstance()->dropSessionsAsLost(); });
}

void AuthenticationBehavior::onReceiveCharacterLoginResponse(RpcCharLoginReq_Response* pAnswer)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterLoginResponse");
    m_characterLoginAnswer.answered();
    if (!pAnswer) {
        failWithText(kLoginGeneral);
        return;
    }
    const int result = pAnswer->result.value;
    if (result == Reply::E_GMCL_CHAR_LOGIN_RECOVERY) {
        recoveryDelegate()(pAnswer);
    }
    // Runs for refused logins too, so its listeners have to look at the result themselves.
    characterLoginDelegate()(pAnswer);
    // Success is a range of codes, from SUCCESS to SPAWN inclusive, so this check depends on the
    // order of the enumeration's values.
    if (result < Reply::E_GMCL_CHAR_LOGIN_SUCCESS || result > Reply::E_GMCL_CHAR_LOGIN_SPAWN) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterLoginResponse] Can't login");
        failWithText(result == Reply::E_GMCL_CHAR_LOGIN_ERR_WORLD_IS_FULL ? kLoginLimited : kLoginGeneral);
        return;
    }
    // Set up before the session starts and the behaviour finishes, so that the server's first warp
    // is already expected when it comes.
    NetworkManager::getInstance()->warpWay().awaitFirstWarp();
    startGameSession(pAnswer->cuid);
    m_pContext->lastLogin.succeeded = true;
    finish();
}

void AuthenticationBehavior::startGameSession(const GmClProto::t_CUID& cuid)
{
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    LoginServices& services = FeaturePorts::get<LoginServices>();
    // Without a session only this update is skipped; the analytics events, the login id and the
    // detail request still follow.
    if (GmClContract* pSession = NetworkManager::getGmCl()) {
        log::push(log::Network, log::Debug, "C_GMCL_TW_PAYMENT_POINT_UPDATE");
        pSession->C_GMCL_TW_PAYMENT_POINT_UPDATE(platform.getOpenID().c_str(),
                                                 GmClProto::e_VarnisaClientType::QLD_CT_ANDROID,
                                                 platform.getAccessToken().c_str());
    }
    const std::string method = loginMethodName(services.getLoginMethod());
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with %s", method.c_str());
    services.sendAnalyticsEvent(method, {});
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with OpenID");
    services.sendAnalyticsEvent("open id", {{"event_value_1", platform.getOpenID()}});
    const std::string world = std::to_string(m_pContext->worldId);
    // World 12 gives "12. server name12".
    const std::string serverId = world + ". server name" + world;
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with ServerID:%s", serverId.c_str());
    services.sendAnalyticsEvent("server id", {{"event_value_1", serverId}});
    FeaturePorts::get<OwnPort>().setLoginCUID(toValue(cuid));
    requestCharacterDetail(cuid);
}

void AuthenticationBehavior::requestCharacterDetail(const GmClProto::t_CUID& cuid)
{
    // Owner and target are the same id: the character asks for its own details.
    const std::string id = toDecimalString(cuid);
    FeaturePorts::get<LoginServices>().callWebApi(
        webapi::ApiType::Community, webapi::RequestType::GET, "char_detail", {{"owner", id}, {"target", id}},
        [](int, const std::string& body) {
            std::string error;
            const json11::Json detail = json11::Json::parse(body, error);
            if (error.empty()) {
                try {
                    FeaturePorts::get<LoginServices>().updateCharacterDetail(detail);
                    return;
                } catch (const std::invalid_argument& invalid) {
                    // Details that parse but are rejected share the log line below with malformed
                    // JSON.
                    error = invalid.what();
                }
            }
            log::push(log::Character, log::Error,
                      "[ LoginBehavior ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s",
                      error.c_str(), body.c_str());
        });
}

void AuthenticationBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    // Counts successful and failed attempts alike.
    ++pContext->authenticationAttempts;
    cancelAnswerWaits();
    std::shared_ptr<Executor> pRunning = executor();
    if (!pRunning) {
        return;
    }
    unregisterListeners();
    // After a success no next behaviour is chosen here.
    if (!pContext->lastLogin.succeeded) {
        pRunning->changeBehavior<ExitServiceBehavior>();
    }
}

} // namespace jqv::login
