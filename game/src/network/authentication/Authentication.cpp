/*
 * Offers authentication as free functions over one shared login agent, one hand-over agent and the
 * saved world id. Initialize() creates both agents and Terminate() drops them; outside that span,
 * actions log an assertion and do nothing, while the token and code getters return empty values.
 * The world id has its own copy in memory and storage and can be read or saved without the agents.
 */
#include "network/authentication/Authentication.h"

#include "base/debug/AssertLog.h"
#include "network/LoginServices.h"
#include "network/authentication/AuthAgent.h"
#include "network/authentication/StoredValues.h"
#include "network/authentication/revcode/HandOverAgent.h"
#include "network/port/GameSessionPort.h"
#include "system/localize/LocalizeText.h"

#include <memory>

namespace jqv::authentication {

namespace {

// Also written to storage by ResetWorldID(), so a reset lasts over the next Initialize().
constexpr int kNoWorld = -1;
constexpr int kDefaultWorld = 1;
constexpr int kKickOutReason = -100;

std::shared_ptr<AuthAgent> s_pAgent;
std::shared_ptr<revcode::HandOverAgent> s_pHandOverAgent;
int s_worldID = kNoWorld;

// Returns null after logging when there is no agent, so each caller has to test the result.
AuthAgent* agent()
{
    if (!s_pAgent) {
        debug::logAssertFailure("uninitialized or terminated");
    }
    return s_pAgent.get();
}

revcode::HandOverAgent* handOverAgent()
{
    // The login agent is required as well, because RequestUseRevCode() hands the new account token
    // to it without a further test.
    if (!s_pHandOverAgent || !s_pAgent) {
        debug::logAssertFailure("uninitialized or terminated");
        return nullptr;
    }
    return s_pHandOverAgent.get();
}

} // namespace

void Initialize()
{
    if (s_pAgent) {
        // An old agent is kept alive by its own listeners; left in place, it would answer server
        // replies beside the new one.
        s_pAgent->terminate();
    }
    s_pAgent = AuthAgent::create();
    s_pAgent->initialize();
    s_pHandOverAgent = revcode::HandOverAgent::create();
    s_worldID = loadInteger(kLoginWorldIdKey, kNoWorld);
}

void Terminate()
{
    s_pHandOverAgent.reset();
    if (s_pAgent) {
        // Resetting the pointer alone would not end the agent, since its listeners hold it too.
        s_pAgent->terminate();
    }
    s_pAgent.reset();
}

void StartAccountLogin()
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->start();
    }
}

void StartAccountLoginForDevelop(const std::string& accountToken)
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->beginLoginRun();
        // Set in memory only: a reauthentication sends this token, while the saved account stays
        // untouched.
        pCurrent->setAccountToken(accountToken);
        pCurrent->accountLogin(accountToken, std::string());
        // Has to follow accountLogin(), which turns deciphering on again.
        pCurrent->setDecryptSessionToken(false);
    }
}

void RequestRegisteredQueldaAccount()
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->requestRegisteredQueldaAccount();
    }
}

void AgreeToTerms()
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->agreeToTerms();
    }
}

std::string GetAccountToken()
{
    // Reads the pointer directly rather than through agent(), so that asking without an agent logs
    // no assertion.
    return s_pAgent ? s_pAgent->getAccountToken() : std::string();
}

std::string GetSavedAccountToken()
{
    return s_pAgent ? s_pAgent->getSavedAccountToken() : std::string();
}

std::string GetSavedDeviceToken()
{
    return s_pAgent ? s_pAgent->getSavedDeviceToken() : std::string();
}

void ResetAccountToken()
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->resetAccountToken();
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

// Writes memory and storage together, so that GetSavedWorldID() needs no read and the next
// Initialize() finds the same id.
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
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->requestWorldIDFromAccountToken(onResult, onError);
    }
}

// The saved account token and world are cleared before the game ends, so what follows endGame()
// does not find them.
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

EventListener AddEventListener(EventType type, const void* pTarget, EventCallback callback)
{
    // Without an agent the callback is dropped and the record comes back with a default handle.
    EventListener record{type, pTarget, {}};
    if (AuthAgent* pCurrent = agent()) {
        record.handle = pCurrent->events.addEventListener(type, pTarget, std::move(callback));
    }
    return record;
}

// Removes by handle, so other listeners of the same target stay; the overload below goes by target
// instead.
void RemoveEventListener(const EventListener& record)
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->events.removeEventListener(record.type, record.handle);
    }
}

void RemoveEventListener(EventType type, const void* pTarget)
{
    if (AuthAgent* pCurrent = agent()) {
        pCurrent->events.removeEventListener(type, pTarget);
    }
}

void ResetRevCode()
{
    if (revcode::HandOverAgent* pCurrent = handOverAgent()) {
        pCurrent->resetRevCode();
    }
}

revcode::RevCode GetSavedRevCode()
{
    return s_pHandOverAgent ? s_pHandOverAgent->getSavedRevCode() : revcode::RevCode();
}

bool RequestGenerateRevCode(
    const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback)
{
    revcode::HandOverAgent* pCurrent = handOverAgent();
    // False without a hand-over agent, and then the callback is not called.
    return pCurrent &&
           pCurrent->requestGenerateRevCode(GetSavedAccountToken(), GetSavedDeviceToken(), callback);
}

bool RequestUseRevCode(const revcode::RevCode& code,
                       const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback)
{
    revcode::HandOverAgent* pCurrent = handOverAgent();
    if (!pCurrent) {
        return false;
    }
    // Holds the agent until the answer comes, so that the new account token reaches the one that
    // was current at the request, even after Terminate(). It is not null here, as handOverAgent()
    // has tested it.
    std::shared_ptr<AuthAgent> pKept = s_pAgent;
    return pCurrent->requestUseRevCode(
        GetSavedDeviceToken(), code, callback,
        [pKept](const std::string& token) { pKept->changeAccountTokenForRevcode(token); });
}

bool RequestExistenceCheck(
    const revcode::RevCode& code,
    const std::function<void(revcode::RequestResult, const revcode::ExistenceInfo&)>& callback)
{
    revcode::HandOverAgent* pCurrent = handOverAgent();
    // Returns false without asking when either agent is missing.
    return pCurrent && pCurrent->requestExistenceCheck(GetSavedDeviceToken(), code, callback);
}

} // namespace jqv::authentication
