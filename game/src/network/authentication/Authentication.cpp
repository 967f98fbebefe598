#include "network/authentication/Authentication.h"

#include "network/LoginServices.h"
#include "network/authentication/AuthAgent.h"
#include "network/authentication/StoredValues.h"
#include "network/authentication/revcode/HandOverAgent.h"
#include "network/port/GameSessionPort.h"
#include "system/debug/AssertLog.h"
#include "system/localize/LocalizeText.h"

#include <memory>

namespace jqv::authentication {

namespace {

constexpr int kNoWorld = -1;
constexpr int kDefaultWorld = 1;
constexpr int kKickOutReason = -100;

std::shared_ptr<AuthAgent> s_agent;
std::shared_ptr<revcode::HandOverAgent> s_handOverAgent;
int s_worldID = kNoWorld;

AuthAgent* agent()
{
    if (!s_agent) {
        debug::logAssertFailure("uninitialized or terminated");
    }
    return s_agent.get();
}

revcode::HandOverAgent* handOverAgent()
{
    if (!s_handOverAgent || !s_agent) {
        debug::logAssertFailure("uninitialized or terminated");
        return nullptr;
    }
    return s_handOverAgent.get();
}

} // namespace

void Initialize()
{
    if (s_agent) {
        s_agent->terminate();
    }
    s_agent = AuthAgent::create();
    s_agent->initialize();
    s_handOverAgent = revcode::HandOverAgent::create();
    s_worldID = loadInteger(kLoginWorldIdKey, kNoWorld);
}

void Terminate()
{
    s_handOverAgent.reset();
    if (s_agent) {
        s_agent->terminate();
    }
    s_agent.reset();
}

void StartAccountLogin()
{
    if (AuthAgent* current = agent()) {
        current->start();
    }
}

void StartAccountLoginForDevelop(const std::string& accountToken)
{
    if (AuthAgent* current = agent()) {
        current->beginLoginRun();
        current->setAccountToken(accountToken);
        current->accountLogin(accountToken, std::string());
        current->setDecryptSessionToken(false);
    }
}

void RequestRegisteredQueldaAccount()
{
    if (AuthAgent* current = agent()) {
        current->requestRegisteredQueldaAccount();
    }
}

void AgreeToTerms()
{
    if (AuthAgent* current = agent()) {
        current->agreeToTerms();
    }
}

std::string GetAccountToken()
{
    return s_agent ? s_agent->getAccountToken() : std::string();
}

std::string GetSavedAccountToken()
{
    return s_agent ? s_agent->getSavedAccountToken() : std::string();
}

std::string GetSavedDeviceToken()
{
    return s_agent ? s_agent->getSavedDeviceToken() : std::string();
}

void ResetAccountToken()
{
    if (AuthAgent* current = agent()) {
        current->resetAccountToken();
    }
}

bool IsValidWorldID()
{
    return s_worldID != kNoWorld;
}

int GetSavedWorldID()
{
    return s_worldID;
}

void SaveWorldID(int id)
{
    s_worldID = id;
    storeInteger(kLoginWorldIdKey, id);
}

void ResetWorldID()
{
    SaveWorldID(kNoWorld);
}

int GetDefaultWorldID()
{
    return kDefaultWorld;
}

void RequestWorldID(const std::function<void(bool, int)>& onResult, const std::function<void()>& onError)
{
    if (AuthAgent* current = agent()) {
        current->requestWorldIDFromAccountToken(onResult, onError);
    }
}

void LogOut()
{
    FeaturePorts::get<LoginServices>().logOutPublisher();
    ResetAccountToken();
    ResetWorldID();
    FeaturePorts::get<GameSessionPort>().endGame();
}

void KickOut(const std::string&, int reason)
{
    if (reason != kKickOutReason) {
        return;
    }
    FeaturePorts::get<LoginServices>().showKickOutNotice(
        LocalizeText::get("account_link_text", "accountKickOut").string_value());
    LogOut();
}

EventListener AddEventListener(EventType type, const void* target, EventCallback callback)
{
    EventListener record{type, target, {}};
    if (AuthAgent* current = agent()) {
        record.handle = current->events.addEventListener(type, target, std::move(callback));
    }
    return record;
}

void RemoveEventListener(const EventListener& record)
{
    if (AuthAgent* current = agent()) {
        current->events.removeEventListener(record.type, record.handle);
    }
}

void RemoveEventListener(EventType type, const void* target)
{
    if (AuthAgent* current = agent()) {
        current->events.removeEventListener(type, target);
    }
}

void ResetRevCode()
{
    if (revcode::HandOverAgent* current = handOverAgent()) {
        current->resetRevCode();
    }
}

revcode::RevCode GetSavedRevCode()
{
    return s_handOverAgent ? s_handOverAgent->getSavedRevCode() : revcode::RevCode();
}

bool RequestGenerateRevCode(
    const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback)
{
    revcode::HandOverAgent* current = handOverAgent();
    return current &&
           current->requestGenerateRevCode(GetSavedAccountToken(), GetSavedDeviceToken(), callback);
}

bool RequestUseRevCode(const revcode::RevCode& code,
                       const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback)
{
    revcode::HandOverAgent* current = handOverAgent();
    if (!current) {
        return false;
    }
    std::shared_ptr<AuthAgent> kept = s_agent;
    return current->requestUseRevCode(
        GetSavedDeviceToken(), code, callback,
        [kept](const std::string& token) { kept->changeAccountTokenForRevcode(token); });
}

bool RequestExistenceCheck(
    const revcode::RevCode& code,
    const std::function<void(revcode::RequestResult, const revcode::ExistenceInfo&)>& callback)
{
    revcode::HandOverAgent* current = handOverAgent();
    return current && current->requestExistenceCheck(GetSavedDeviceToken(), code, callback);
}

} // namespace jqv::authentication
