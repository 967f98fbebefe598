/*
 * Requests the host entry, turns the answer into a result number and a message kind, and shows the
 * message if there is one. The result travels through the context to the exit step, which moves on
 * to the version check, exits the service or goes back through the relogin step for another try.
 */
#include "network/login/GetHostentryBehavior.h"

#include "network/LoginServices.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/CallReloginMethodBehavior.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/MessageText.h"
#include "network/login/VerifyApplicationVersionBehavior.h"

namespace jqv::login {

namespace {

constexpr std::uint32_t kMaximumAttempts = 2;

struct HostEntryOutcome {
    int result;
    int textKind;
};

// Checks run in order and the first failure decides the outcome. The host is switched only when
// all of them pass, though the host entry has been loaded by then.
HostEntryOutcome evaluate(int status, const std::string& body, int worldId)
{
    if (status < 200 || status > 299) {
        // Status 408 or 504 gives result 3, which onExit may retry; another status outside 2xx,
        // such as 500, gives result 2, which exits.
        return status == 408 || status == 504 ? HostEntryOutcome{3, 4} : HostEntryOutcome{2, 3};
    }
    if (!HostEntry::loadHostEntryFromText(body, std::string())) {
        return {5, 6};
    }
    if (HostEntry::getCusapiState() != 1) {
        return {6, 10};
    }
    const std::string host = HostEntry::getHostNameFromWorldNumber(worldId);
    if (host.empty()) {
        return {4, 5};
    }
    HostEntry::switchHost(host);
    // Kind -1 has no message key, so the text comes back empty and the step finishes without a
    // pop-up.
    return {1, -1};
}

} // namespace

void GetHostentryBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    m_pContext = pContext;
    std::shared_ptr<GetHostentryBehavior> pKept = self<GetHostentryBehavior>();
    const bool sent = FeaturePorts::get<LoginServices>().callHostEntry(
        [pKept](int status, const std::string& body) { pKept->onReceiveHostentry(status, body); });
    // The result is left as it was: 0 in a fresh context, or 3 or 4 from an earlier try. These all
    // take the default branch in onExit.
    if (!sent) {
        finish();
    }
}

void GetHostentryBehavior::onReceiveHostentry(int status, const std::string& body)
{
    if (isDropped()) {
        return;
    }
    const HostEntryOutcome outcome = evaluate(status, body, m_pContext->worldId);
    m_pContext->hostEntryResult = outcome.result;
    const std::string text = getMessageText(outcome.textKind);
    if (text.empty()) {
        finish();
        return;
    }
    popUpTextAndFinish(text, LoginServices::kOkButton);
}

void GetHostentryBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    ++pContext->hostEntryAttempts;
    std::shared_ptr<Executor> pRunning = executor();
    if (!pRunning) {
        return;
    }
    switch (pContext->hostEntryResult) {
    case 1:
        pRunning->changeBehavior<VerifyApplicationVersionBehavior>();
        break;
    case 2:
    case 5:
    case 6:
        pRunning->changeBehavior<ExitServiceBehavior>();
        break;
    default:
        // With the count already raised, tries 1 and 2 lead to a relogin and try 3 exits.
        if (pContext->hostEntryAttempts > kMaximumAttempts) {
            pRunning->changeBehavior<ExitServiceBehavior>();
        } else {
            pRunning->changeBehavior<CallReloginMethodBehavior>();
        }
        break;
    }
}

} // namespace jqv::login
