/*
 * Runs a login from the stored account token to the game server's reply. A run goes from start()
 * through registration, if no account is stored, and the session token's request to
 * accountLogin(); a session token still valid skips the request. Web API answers come back through
 * callbacks and server replies through NetworkManager events, and both end in raise(), which tells
 * the listeners. The account token, the session token with its expiry and the renewal count are
 * shared by all these steps, so initialize() must have registered the listeners before a login is
 * opened.
 */
#include "network/authentication/AuthAgent.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/authentication/AuthErrorInfo.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/DeviceToken.h"
#include "network/authentication/RpcAccountLoginReq_Response.h"
#include "network/authentication/RpcLockedServerInfo.h"
#include "network/authentication/SessionTokenCipher.h"
#include "network/authentication/StoredValues.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/PlatformPort.h"
#include "network/rpc/TypedAnswer.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"

#include <chrono>

namespace jqv::authentication {

namespace {

using webapi::ApiType;
using webapi::RequestType;

constexpr int kStatusOk = 200;
// A server that refuses every session token would otherwise be asked for new ones without end.
constexpr int kMaximumSessionRenewals = 1;
// Limits how much of a failed registration's answer goes into the error text.
constexpr std::size_t kMaximumShownBodyLength = 256;

// The parse error is dropped on purpose: an unreadable body gives a null value whose fields read
// as 0 or empty text, which the callers treat as a failure.
json11::Json parseAnswer(const std::string& body)
{
    std::string error;
    return json11::Json::parse(body, error);
}

// A value outside 0 to 2 becomes the caller's fallback: 3 with fallback 255 gives 255. A missing
// value reads as 0, which is inside the range and is returned as 0.
int resultInRange(const json11::Json& value, int outside)
{
    const int result = value.int_value();
    return result >= 0 && result <= 2 ? result : outside;
}

std::int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::uint64_t wallClockNanoseconds()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

} // namespace

std::string authText(const std::string& key)
{
    return LocalizeText::get("auth_strings", key).string_value();
}

std::shared_ptr<AuthAgent> AuthAgent::create()
{
    auto pAgent = cc_make_shared(engine::finishCreate(new AuthAgent(), true));
    // Must be set before any other method runs, since the callbacks get the pointer that keeps the
    // agent alive from self().
    pAgent->m_pSelf = pAgent;
    // Unseeded, the generator starts from a fixed state and each new agent would draw the same
    // first server.
    pAgent->m_serverDraw.seed(wallClockNanoseconds());
    return pAgent;
}

// Calling it again while listening only checks the device token. The listeners hold the agent
// strongly, so it outlives its outside pointers until terminate() removes them.
void AuthAgent::initialize()
{
    ensureDeviceToken();
    if (m_listening) {
        return;
    }
    std::shared_ptr<AuthAgent> pKept = self();
    rpc::listenForAnswer<RpcAccountLoginReq_Response>(
        C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response, this,
        [pKept](RpcAccountLoginReq_Response& reply) { pKept->onAccountLoginResponse(reply); },
        [] { debug::logAssertFailure("Ref is not RpcAccountLoginReq_Response"); });
    NetworkManager::event[S_GMCL_LOCKED_SERVER_INFO].addEventListener(
        this, [pKept](NetworkObject* pObject) { pKept->onLockedServerInfo(pObject); });
    m_listening = true;
}

// Only the listeners are removed. A web API request under way holds its own pointer to the agent,
// and its callback can still run afterwards.
void AuthAgent::terminate()
{
    NetworkManager::event[C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response].removeEventListener(this);
    NetworkManager::event[S_GMCL_LOCKED_SERVER_INFO].removeEventListener(this);
    m_listening = false;
}

// An existing token is kept as it is, because the requests carry it and keepSessionToken()
// deciphers with it.
void AuthAgent::ensureDeviceToken()
{
    if (loadString(kDeviceTokenKey).empty()) {
        storeString(kDeviceTokenKey, GenerateDeviceToken());
    }
}

// Separate from accountLogin(), because a renewal passes through there as well and would reset its
// own limit.
void AuthAgent::beginLoginRun()
{
    m_sessionRenewals = 0;
}

void AuthAgent::start()
{
    beginLoginRun();
    // Read from storage on each run, so that a token stored or cleared since the last run takes
    // effect here.
    m_accountToken = loadString(kAccountTokenKey);
    if (m_accountToken.empty()) {
        ensureDeviceToken();
        if (!m_queldaAccountExists) {
            log::push(log::Auth, log::Information, "create new account");
            registerAccount();
            // The run goes on from the registration's callback, which asks for the session token
            // itself.
            return;
        }
        log::push(log::Auth, log::Information, "account exist");
    }
    // The expiry second itself no longer counts: with expiry 1000, a start at 999 logs in directly
    // and one at 1000 asks for a new token.
    if (!m_sessionToken.empty() && nowSeconds() < m_sessionExpiry) {
        accountLogin(m_accountToken, m_sessionToken);
    } else {
        requestGetSessionToken(m_accountToken);
    }
}

void AuthAgent::registerAccount()
{
    std::shared_ptr<AuthAgent> pKept = self();
    FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::Auth, RequestType::POST, "register_account",
        {{"device_token", loadString(kDeviceTokenKey)},
         {"platform_type", "android"},
         {"quelda_token", FeaturePorts::get<PlatformPort>().getAccessToken()}},
        [pKept](int status, const std::string& body) { pKept->onRegisterAccountCallback(status, body); });
}

void AuthAgent::onRegisterAccountCallback(int status, const std::string& body)
{
    log::push(log::Auth, log::Information, "onRegisterAccountCallback(%d)", status);
    const json11::Json answer = parseAnswer(body);
    // Status 200 alone is not enough. The success field must be a number other than 0; a missing
    // field or a JSON true reads as 0 and ends in the error below.
    if (status == kStatusOk && answer["success"].int_value() != 0) {
        m_accountToken = answer["account_token"].string_value();
        storeString(kAccountTokenKey, m_accountToken);
        // Goes through the module's functions to the hand-over agent, so it does nothing but log
        // an assertion when the module is not initialized.
        ResetRevCode();
        log::push(log::Network, log::Debug, "[AppsFlyer] Send Registration");
        FeaturePorts::get<LoginServices>().sendAnalyticsEvent("registration", {{"event_value_1", "1"}});
        requestGetSessionToken(m_accountToken);
        return;
    }
    // The longest text, with status -2147483648, has 34 characters and fits with its terminator.
    char text[64];
    std::snprintf(text, sizeof(text), "\nstatus_code(%d) message(", status);
    raiseError(1, authText("auth.error_messages.webapi.register_account") + text +
                      body.substr(0, kMaximumShownBodyLength) + ")");
}

void AuthAgent::requestGetSessionToken(const std::string&)
{
    const LoginServices& services = FeaturePorts::get<LoginServices>();
    std::shared_ptr<AuthAgent> pKept = self();
    FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::Auth, RequestType::POST, "get_session_token",
        {{"quelda_token", FeaturePorts::get<PlatformPort>().getAccessToken()},
         {"device_token", loadString(kDeviceTokenKey)},
         {"device_name", services.getDeviceModel()},
         {"device_os_name", services.getOSVersion()}},
        [pKept](int status, const std::string& body) { pKept->onGetSessionTokenCallback(status, body); });
}

void AuthAgent::onGetSessionTokenCallback(int status, const std::string& body)
{
    log::push(log::Auth, log::Information, "onGetSessionTokenCallback(%d)", status);
    const json11::Json answer = parseAnswer(body);
    // With fallback 0, an unexpected result takes the error branch just as a missing one does.
    const int result = resultInRange(answer["result"], 0);
    if (status == kStatusOk && result == 1) {
        // This token is passed on without being kept. The one held for a later relogin comes
        // enciphered with the game server's reply.
        accountLogin(m_accountToken, answer["session_token"].string_value());
    } else if (status == kStatusOk && result == 2) {
        // The run rests here until agreeToTerms() is called; its answer takes the run up again.
        raise(EventType::RequireAgreement, nullptr);
    } else {
        raiseError(0, authText("auth.error_messages.webapi.get_session_token"));
    }
}

void AuthAgent::agreeToTerms()
{
    m_accountToken = loadString(kAccountTokenKey);
    std::shared_ptr<AuthAgent> pKept = self();
    FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::Auth, RequestType::POST, "agree_to_terms", {{"account_token", m_accountToken}},
        [pKept](int status, const std::string& body) { pKept->onAgreeToTermsResponse(status, body); });
}

void AuthAgent::onAgreeToTermsResponse(int status, const std::string& body)
{
    log::push(log::Auth, log::Information, "onAgreeToTermsResponse(%d)", status);
    if (status == kStatusOk && parseAnswer(body)["success"].int_value() != 0) {
        // Continues the same run without start(), so a renewal already used still counts.
        requestGetSessionToken(m_accountToken);
    } else {
        raiseError(2, authText("auth.error_messages.webapi.agree_to_terms"));
    }
}

void AuthAgent::requestRegisteredQueldaAccount()
{
    log::push(log::Auth, log::Debug, "requestRegisteredQueldaAccount request");
    std::shared_ptr<AuthAgent> pKept = self();
    FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::Auth, RequestType::GET, "exists",
        {{"open_id", FeaturePorts::get<PlatformPort>().getOpenID()}},
        [pKept](int status, const std::string& body) {
            pKept->onRegisteredQueldaAccountCallback(status, body);
        });
}

void AuthAgent::onRegisteredQueldaAccountCallback(int status, const std::string& body)
{
    log::push(log::Auth, log::Information, "onRegisteredQueldaAccountCallback(%d)", status);
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // Here the parse error is checked, unlike in parseAnswer(): an unreadable body read as "no
    // account" would let start() register a new one.
    if (status != kStatusOk || body.empty() || !error.empty()) {
        raise(EventType::QueldaAccountError, nullptr);
        return;
    }
    m_queldaAccountExists = answer["exists"].number_value() != 0;
    if (m_queldaAccountExists) {
        // Goes to storage only, where the next start() reads it and so finds an account token
        // without registering.
        storeString(kAccountTokenKey, FeaturePorts::get<PlatformPort>().getOpenID());
    }
    // Success means that the question was answered; it is raised for a missing account too.
    raise(EventType::QueldaAccountSuccess, nullptr);
}

// Uses no agent state in its callback, so it keeps no pointer to the agent. onError is for a
// status other than 200 only; an answer that cannot be read reaches onResult as false with world
// 1. For example, result 1 with world_number 3 gives (true, 3), while result 1 without a
// world_number gives (false, 1).
void AuthAgent::requestWorldIDFromAccountToken(const std::function<void(bool, int)>& onResult,
                                               const std::function<void()>& onError)
{
    FeaturePorts::get<LoginServices>().callWebApi(
        ApiType::Auth, RequestType::POST, "get_world_number",
        {{"account_token", loadString(kAccountTokenKey)}},
        [onResult, onError](int status, const std::string& body) {
            if (status != kStatusOk) {
                if (onError) {
                    onError();
                }
                return;
            }
            // Differs from 1, so an answer without both fields is reported as not ok.
            int result = 255;
            int world = 1;
            std::string error;
            const json11::Json answer = json11::Json::parse(body, error);
            if (!error.empty()) {
                log::push(log::WarningContents, log::Error,
                          "Failed to AuthAgent::requestWorldID json error.\n%s", error.c_str());
            } else if (!answer["result"].is_null() && !answer["world_number"].is_null()) {
                result = resultInRange(answer["result"], 255);
                world = answer["world_number"].int_value();
            }
            if (onResult) {
                onResult(result == 1, world);
            }
        });
}

// Picks the server and opens the login; the outcome arrives later in onAccountLoginResponse().
void AuthAgent::accountLogin(const std::string& accountToken, const std::string& sessionToken)
{
    // Set on each login, so a caller that wants the reply's token dropped has to turn it off after
    // this call.
    m_decryptSessionToken = true;
    const auto& servers = HostEntry::getGameServers();
    // Must come before the index is worked out, since the remainder by a count of 0 is undefined.
    if (servers.empty()) {
        log::push(log::Auth, log::Error, "No game server to log in to.");
        raiseError(0, authText("auth.error_messages.gmsv.unknown"));
        return;
    }
    const auto count = static_cast<unsigned>(servers.size());
    const auto drawn = static_cast<unsigned>(m_serverDraw() & 0xffffffffu);
    // The draw is the default for a missing index, so that a first login picks a server at random
    // and later ones return to the same one.
    const int stored = loadInteger(kLastLoginServerKey, static_cast<int>(drawn % count));
    // The remainder keeps an old index valid when the list has shrunk: 5 with three servers gives
    // 2. A negative one becomes a large unsigned number first and lands in range as well.
    const unsigned index = static_cast<unsigned>(stored) % count;
    storeInteger(kLastLoginServerKey, static_cast<int>(index));
    NetworkManager::getInstance()->accountLogin(servers[index].ip, servers[index].port, accountToken,
                                                sessionToken);
}

// Replaces the kept token and its expiry together. When deciphering is off, an older token is
// dropped too, so that it cannot be used for a later login.
void AuthAgent::keepSessionToken(const std::vector<unsigned char>& cipher, int expiredAt)
{
    if (m_decryptSessionToken) {
        m_sessionToken = DecryptSessionToken(cipher, loadString(kDeviceTokenKey));
        m_sessionExpiry = expiredAt;
    } else {
        forgetSessionToken();
    }
}

void AuthAgent::forgetSessionToken()
{
    m_sessionToken.clear();
    m_sessionExpiry = 0;
}

void AuthAgent::onAccountLoginResponse(RpcAccountLoginReq_Response& reply)
{
    using Code = GmClProto::e_GmClAccountLoginResultCode;
    const std::string message = reply.result.message.c_str();
    switch (reply.result.code.value) {
    case Code::E_GMCL_ACCLOGIN_SUCCESS:
        // Done before the event, so that listeners already find the new token's state.
        keepSessionToken(reply.secureSessionToken, reply.expiredAt);
        log::push(log::Auth, log::Information, "Login Result Success");
        raise(EventType::Complete, &reply);
        return;
    // No token is taken from this reply; the one kept in onLockedServerInfo() stays.
    case Code::E_GMCL_ACCLOGIN_REAUTH_SUCCESS:
        log::push(log::Auth, log::Information, "Reauth Login Result Success");
        raise(EventType::Complete, &reply);
        return;
    case Code::E_GMCL_ACCLOGIN_UNKNOWN:
        raiseError(0, authText("auth.error_messages.gmsv.unknown"));
        break;
    case Code::E_GMCL_ACCLOGIN_NOT_AGREEMENT:
        raiseError(2, authText("auth.error_messages.gmsv.unknown"));
        break;
    case Code::E_GMCL_ACCLOGIN_DISALLOW:
        raiseError(3, message);
        break;
    case Code::E_GMCL_ACCLOGIN_SUSPENDED:
        raiseError(4, message);
        break;
    case Code::E_GMCL_ACCLOGIN_INVALID_SESSION_TOKEN:
        // Forgotten before anything else, or the next start() could send the refused token again
        // until its expiry.
        forgetSessionToken();
        // The first refusal in a run finds count 0 and renews; a second finds 1 and ends in the
        // error below.
        if (m_sessionRenewals < kMaximumSessionRenewals) {
            ++m_sessionRenewals;
            // Closed before the new request, and the return skips the close at the end, so that it
            // cannot hit the connection the renewed login opens.
            NetworkManager::getInstance()->close();
            requestGetSessionToken(m_accountToken);
            return;
        }
        log::push(log::Auth, log::Error, "The renewed session token was refused as well.");
        raiseError(0, authText("auth.error_messages.gmsv.unknown"));
        break;
    default:
        break;
    }
    // Successful logins and the renewal return earlier. For the refusals above, the error event
    // has been raised by now, so listeners run before the connection closes.
    NetworkManager::getInstance()->close();
}

void AuthAgent::onLockedServerInfo(NetworkObject* pObject)
{
    auto* pInfo = dynamic_cast<RpcLockedServerInfo*>(pObject);
    if (!pInfo) {
        debug::logAssertFailure("Ref is not RpcLockedServerInfo");
        return;
    }
    // Checked before any state changes: a message with port 0 or 65536 leaves the kept session
    // token as it was.
    if (pInfo->port < 1 || pInfo->port > 65535) {
        log::push(log::Auth, log::Error, "Locked server port %d is out of range.", pInfo->port);
        return;
    }
    // Must come before the reauthentication, which sends the token kept here. With deciphering off
    // it sends an empty one.
    keepSessionToken(pInfo->secureSessionToken, pInfo->expiredAt);
    log::push(log::Auth, log::Information, "Reauthenticating at %s:%d", pInfo->server.c_str(), pInfo->port);
    NetworkManager::getInstance()->accountReauth(pInfo->server, pInfo->port, m_accountToken, m_sessionToken,
                                                 pInfo->reauthCode);
}

// Changes memory and storage together, since start() reads the stored token again;
// setAccountToken() changes memory only.
void AuthAgent::changeAccountTokenForRevcode(const std::string& token)
{
    m_accountToken = token;
    storeString(kAccountTokenKey, token);
}

std::string AuthAgent::getSavedAccountToken() const
{
    return loadString(kAccountTokenKey);
}

std::string AuthAgent::getSavedDeviceToken() const
{
    return loadString(kDeviceTokenKey);
}

// Clears the stored token only; the one in memory stays until start() or agreeToTerms() reads
// storage again or another token is set.
void AuthAgent::resetAccountToken()
{
    storeString(kAccountTokenKey, std::string());
}

// Codes used here: 1 for a failed registration, 2 for a missing or failed agreement, 3 for a
// disallowed login, 4 for a suspended one and 0 for the rest.
void AuthAgent::raiseError(int code, const std::string& message)
{
    raise(EventType::Error, cc_make_capsule(AuthErrorInfo{code, message}));
}

void AuthAgent::raise(EventType type, engine::Ref* pArgument)
{
    // Keeps the agent alive through the dispatch, since a listener may call Terminate() and drop
    // the module's pointer to it.
    std::shared_ptr<AuthAgent> pKept = self();
    events.dispatchEvent(type, pArgument);
}

} // namespace jqv::authentication
