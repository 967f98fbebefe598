/*
 * Requests the service state on entry, stores the answer in the shared context and lets the exit
 * step choose between retry, exit, warning and authentication. A retry is a new object of this
 * class, so the attempt count lives in the context and not here.
 */
#include "network/login/CheckServiceStateBehavior.h"

#include "network/LoginServices.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/LoginWarningBehavior.h"

namespace jqv::login {

namespace {

constexpr std::uint32_t kMaximumAttempts = 2;

} // namespace

void CheckServiceStateBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    m_pContext = pContext;
    m_received = false;
    std::shared_ptr<CheckServiceStateBehavior> pKept = self<CheckServiceStateBehavior>();
    const bool sent = FeaturePorts::get<LoginServices>().callServiceState(
        [pKept](int status, const std::string& body) { pKept->onReceiveServiceState(status, body); });
    // Finishing with m_received still false makes onExit treat an unsent request as a failed
    // attempt.
    if (!sent) {
        finish();
    }
}

void CheckServiceStateBehavior::onReceiveServiceState(int status, const std::string& body)
{
    if (isDropped()) {
        return;
    }
    ServiceState state;
    if (status >= 200 && status <= 299) {
        // A 2xx answer that does not parse also counts as not received.
        m_received = state.parseJsonText(body);
    }
    m_pContext->serviceState = state;
    finish();
}

void CheckServiceStateBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    ++pContext->serviceStateAttempts;
    std::shared_ptr<Executor> pRunning = executor();
    if (!pRunning) {
        return;
    }
    if (!m_received) {
        // The count was raised just above, so failures 1 and 2 ask again and failure 3 exits:
        // three requests in all.
        if (pContext->serviceStateAttempts > kMaximumAttempts) {
            pRunning->changeBehavior<ExitServiceBehavior>();
        } else {
            pRunning->changeBehavior<CheckServiceStateBehavior>();
        }
    } else if (pContext->serviceState.getState() != ServiceState::kRunning) {
        pRunning->changeBehavior<ExitServiceBehavior>();
    } else if (pContext->serviceState.isMaintenanceWarning()) {
        pRunning->changeBehavior<LoginWarningBehavior>();
    } else {
        pRunning->changeBehavior<AuthenticationBehavior>();
    }
}

} // namespace jqv::login
