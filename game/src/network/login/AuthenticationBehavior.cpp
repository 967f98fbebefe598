#include "network/login/AuthenticationBehavior.h"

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
#include "system/logging/Log.h"
#include "system/object/CCCapsule.h"

#include "common/json11/Json.h"
#include "protocol/common/e_VarnisaClientType.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jqv::login {

namespace {

using Reply = GmClProto::e_GmClCharLoginReplyCode;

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

void AuthenticationBehavior::onEnter(const std::shared_ptr<Context>& context)
{
    m_context = context;
    registerListeners();
    if (context->relogin == 1) {
        FeaturePorts::get<LoginServices>().changeToGameEntryScene();
    }
    if (HostEntry::isAuthenticationEnabled()) {
        authentication::StartAccountLogin();
    } else {
        authentication::StartAccountLoginForDevelop(context->lastLogin.accountToken);
    }
}

void AuthenticationBehavior::registerListeners()
{
    std::shared_ptr<AuthenticationBehavior> kept = self<AuthenticationBehavior>();
    m_authRegistrations.push_back(
        authentication::AddEventListener(authentication::EventType::Complete, this,
                                         [kept](engine::Ref* object) { kept->onAuthComplete(object); }));
    m_authRegistrations.push_back(
        authentication::AddEventListener(authentication::EventType::Error, this,
                                         [kept](engine::Ref* capsule) { kept->onAuthError(capsule); }));
    const struct {
        ReceiveEventType kind;
        void (AuthenticationBehavior::*handler)(NetworkObject*);
    } receivers[] = {
        {S_GMCL_CHAR_LIST, &AuthenticationBehavior::onReceiveCharacterList},
        {C_GMCL_CHAR_LOGIN_REQ_Response, &AuthenticationBehavior::onReceiveCharacterLoginResponse},
        {C_GMCL_CHAR_CREATE_REQ_Response, &AuthenticationBehavior::onReceiveCharacterCreateResponse},
    };
    for (std::size_t index = 0; index < 3; ++index) {
        const void* target = &m_targets[index];
        const auto handler = receivers[index].handler;
        NetworkManager::event[receivers[index].kind].addEventListener(
            target, [kept, handler](NetworkObject* object) { ((*kept).*handler)(object); });
        m_receiveRegistrations.push_back({receivers[index].kind, target});
    }
}

void AuthenticationBehavior::unregisterListeners()
{
    for (const ReceiveRegistration& registration : m_receiveRegistrations) {
        NetworkManager::event[registration.kind].removeEventListener(registration.target);
    }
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
}

void AuthenticationBehavior::failWithText(int textKind)
{
    m_context->lastLogin.succeeded = false;
    popUpAndFinish(textKind, LoginServices::kTouchButtons);
}

void AuthenticationBehavior::failSilently()
{
    m_context->lastLogin.succeeded = false;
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
    }
}

void AuthenticationBehavior::onAuthError(engine::Ref* capsule)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Error, "AuthenticationBehavior::onAuthError");
    m_context->lastLogin.succeeded = false;
    const auto* error = dynamic_cast<CCCapsule<authentication::AuthErrorInfo>*>(capsule);
    if (error && (error->getValue().code == kRefusedAccount || error->getValue().code == kSuspendedAccount)) {
        WarningReceiveInfo info;
        info.kind = static_cast<std::uint32_t>(error->getValue().code);
        info.message = error->getValue().message;
        std::shared_ptr<Behavior> kept = shared_from_this();
        FeaturePorts::get<LoginServices>().openWarningWindow(info, [kept] { kept->finish(); });
        return;
    }
    const std::string message = error && !error->getValue().message.empty()
                                    ? error->getValue().message
                                    : "Authentication error occurred.";
    popUpTextAndFinish(message, LoginServices::kTouchButtons);
}

void AuthenticationBehavior::onReceiveCharacterList(NetworkObject* object)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterList");
    auto* list = dynamic_cast<RpcCharList*>(object);
    if (!list || !NetworkManager::getGmCl()) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterList] Network Error.");
        failSilently();
        return;
    }
    m_characters = std::make_shared<CharacterInfoList>();
    for (const GmClProto::CharacterListDataOne& entry : list->list) {
        m_characters->push_back(CharacterInfo::fromListData(entry));
    }
    characterListDelegate()(m_characters);
    if (!m_characters->empty()) {
        requestCharacterLogin();
    }
}

void AuthenticationBehavior::onReceiveCharacterCreateResponse(NetworkObject* object)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterCreateResponse");
    auto* created = dynamic_cast<RpcCharCreateReq_Response*>(object);
    if (!created || !NetworkManager::getGmCl() ||
        created->eResult.value != GmClProto::e_GmClCharCreateResult::E_GMCL_CHAR_CREATE_RESULT_SUCCESS) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterCreateResponse] Network Error.");
        failWithText(kNotCreated);
        return;
    }
    characterCreateDelegate()(created);
    m_characters = std::make_shared<CharacterInfoList>(
        CharacterInfoList{CharacterInfo::fromListData(created->tCharacterListDataOne)});
    requestCharacterLogin();
}

void AuthenticationBehavior::requestCharacterLogin()
{
    GmClContract* session = NetworkManager::getGmCl();
    const CharacterInfo* chosen = nullptr;
    if (m_characters && !m_characters->empty() && session) {
        const GmClProto::t_CUID& wanted = m_context->lastLogin.loginCUID;
        for (const CharacterInfo& character : *m_characters) {
            if (isZero(wanted) || isSameCUID(character.cuid, wanted)) {
                chosen = &character;
                break;
            }
        }
    }
    if (!chosen) {
        log::push(log::Network, log::Error, "[AuthenticationBehavior::requestCharacterLogin] Can't login");
        failSilently();
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::requestCharacterLogin");
    session->C_GMCL_CHAR_LOGIN_REQ(chosen->cuid);
}

void AuthenticationBehavior::onReceiveCharacterLoginResponse(NetworkObject* object)
{
    if (isDropped()) {
        return;
    }
    log::push(log::Network, log::Information, "AuthenticationBehavior::onReceiveCharacterLoginResponse");
    auto* answer = dynamic_cast<RpcCharLoginReq_Response*>(object);
    if (!answer) {
        failWithText(kLoginGeneral);
        return;
    }
    const int result = answer->result.value;
    if (result == Reply::E_GMCL_CHAR_LOGIN_RECOVERY) {
        recoveryDelegate()(answer);
    }
    characterLoginDelegate()(answer);
    if (result < Reply::E_GMCL_CHAR_LOGIN_SUCCESS || result > Reply::E_GMCL_CHAR_LOGIN_SPAWN) {
        log::push(log::Network, log::Error,
                  "[AuthenticationBehavior::onReceiveCharacterLoginResponse] Can't login");
        failWithText(result == Reply::E_GMCL_CHAR_LOGIN_ERR_WORLD_IS_FULL ? kLoginLimited : kLoginGeneral);
        return;
    }
    startGameSession(answer->cuid);
    m_context->lastLogin.succeeded = true;
    finish();
}

void AuthenticationBehavior::startGameSession(const GmClProto::t_CUID& cuid)
{
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    LoginServices& services = FeaturePorts::get<LoginServices>();
    if (GmClContract* session = NetworkManager::getGmCl()) {
        log::push(log::Network, log::Debug, "C_GMCL_TW_PAYMENT_POINT_UPDATE");
        session->C_GMCL_TW_PAYMENT_POINT_UPDATE(platform.getOpenID().c_str(),
                                                GmClProto::e_VarnisaClientType::QLD_CT_ANDROID,
                                                platform.getAccessToken().c_str());
    }
    const std::string method = loginMethodName(services.getLoginMethod());
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with %s", method.c_str());
    services.sendAnalyticsEvent(method, {});
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with OpenID");
    services.sendAnalyticsEvent("open id", {{"event_value_1", platform.getOpenID()}});
    const std::string world = std::to_string(m_context->worldId);
    const std::string serverId = world + ". server name" + world;
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Login with ServerID:%s", serverId.c_str());
    services.sendAnalyticsEvent("server id", {{"event_value_1", serverId}});
    FeaturePorts::get<OwnPort>().setLoginCUID(toValue(cuid));
    requestCharacterDetail(cuid);
}

void AuthenticationBehavior::requestCharacterDetail(const GmClProto::t_CUID& cuid)
{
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
                    error = invalid.what();
                }
            }
            log::push(log::Character, log::Error,
                      "[ LoginBehavior ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s",
                      error.c_str(), body.c_str());
        });
}

void AuthenticationBehavior::onExit(const std::shared_ptr<Context>& context)
{
    ++context->authenticationAttempts;
    std::shared_ptr<Executor> running = executor();
    if (!running) {
        return;
    }
    unregisterListeners();
    if (!context->lastLogin.succeeded) {
        running->changeBehavior<ExitServiceBehavior>();
    }
}

} // namespace jqv::login
