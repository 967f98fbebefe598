#pragma once

#include "network/authentication/EventType.h"
#include "network/authentication/revcode/RevCode.h"

#include "base/event/EventDispatcher.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}

namespace jqv::authentication {

using EventCallback = std::function<void(engine::Ref*)>;

// One registration on an authentication event, for removing exactly it.
struct EventListener {
    EventType type = EventType::Complete;
    const void* pTarget = nullptr;
    EventDispatcher<EventType, EventCallback>::ListenerHandle handle;
};

void Initialize();
void Terminate();

void StartAccountLogin();
// Logs in with a typed account and no session token, for hosts without authentication; the
// reply's secure session token is not kept.
void StartAccountLoginForDevelop(const std::string& accountToken);
void RequestRegisteredQueldaAccount();
void AgreeToTerms();

std::string GetAccountToken();
std::string GetSavedAccountToken();
std::string GetSavedDeviceToken();
void ResetAccountToken();

bool IsValidWorldID();
int GetSavedWorldID();
void SaveWorldID(int id);
void ResetWorldID();
int GetDefaultWorldID();
void RequestWorldID(const std::function<void(bool ok, int worldNumber)>& onResult,
                    const std::function<void()>& onError);

void LogOut();
// Only reason -100 acts: a notice, then the log-out.
void KickOut(const std::string& message, int reason);

EventListener AddEventListener(EventType type, const void* pTarget, EventCallback callback);
void RemoveEventListener(const EventListener& record);
void RemoveEventListener(EventType type, const void* pTarget);

void ResetRevCode();
revcode::RevCode GetSavedRevCode();
bool RequestGenerateRevCode(
    const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback);
bool RequestUseRevCode(const revcode::RevCode& code,
                       const std::function<void(revcode::RequestResult, const revcode::RevCode&)>& callback);
bool RequestExistenceCheck(
    const revcode::RevCode& code,
    const std::function<void(revcode::RequestResult, const revcode::ExistenceInfo&)>& callback);

} // namespace jqv::authentication
