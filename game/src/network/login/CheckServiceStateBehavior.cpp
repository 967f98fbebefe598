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

void CheckServiceStateBehavior::onEnter(const std::shared_ptr<Context>& context)
{
    m_context = context;
    m_received = false;
    std::shared_ptr<CheckServiceStateBehavior> kept = self<CheckServiceStateBehavior>();
    const bool sent = FeaturePorts::get<LoginServices>().callServiceState(
        [kept](int status, const std::string& body) { kept->onReceiveServiceState(status, body); });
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
        m_received = state.parseJsonText(body);
    }
    m_context->serviceState = state;
    finish();
}

void CheckServiceStateBehavior::onExit(const std::shared_ptr<Context>& context)
{
    ++context->serviceStateAttempts;
    std::shared_ptr<Executor> running = executor();
    if (!running) {
        return;
    }
    if (!m_received) {
        if (context->serviceStateAttempts > kMaximumAttempts) {
            running->changeBehavior<ExitServiceBehavior>();
        } else {
            running->changeBehavior<CheckServiceStateBehavior>();
        }
    } else if (context->serviceState.getState() != ServiceState::kRunning) {
        running->changeBehavior<ExitServiceBehavior>();
    } else if (context->serviceState.isMaintenanceWarning()) {
        running->changeBehavior<LoginWarningBehavior>();
    } else {
        running->changeBehavior<AuthenticationBehavior>();
    }
}

} // namespace jqv::login
