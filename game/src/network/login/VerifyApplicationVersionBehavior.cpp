/*
 * Asks the login services for a version verdict on entry, keeps it in the shared context and
 * chooses the next behaviour from it on exit. A verdict of 1 finishes at once and leads to the
 * patch data check. With any other value finishing waits for the notice's callback, and the flow
 * then goes to the exit behaviour.
 */
#include "network/login/VerifyApplicationVersionBehavior.h"

#include "network/LoginServices.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/VerifyPatchDataBehavior.h"

namespace jqv::login {

namespace {

constexpr int kUpToDate = 1;

} // namespace

void VerifyApplicationVersionBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    LoginServices& services = FeaturePorts::get<LoginServices>();
    pContext->versionCheckResult = services.checkServiceVersion();
    if (pContext->versionCheckResult == kUpToDate) {
        finish();
        return;
    }
    // The callback owns a reference, so this object outlives onEnter and still exists when the
    // notice reports back.
    std::shared_ptr<Behavior> pKept = shared_from_this();
    services.notifyVersion(pContext->versionCheckResult, [pKept] { pKept->finish(); });
}

void VerifyApplicationVersionBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    // Without an executor there is nothing to switch, so the verdict has no further effect.
    if (std::shared_ptr<Executor> pRunning = executor()) {
        if (pContext->versionCheckResult == kUpToDate) {
            pRunning->changeBehavior<VerifyPatchDataBehavior>();
        } else {
            pRunning->changeBehavior<ExitServiceBehavior>();
        }
    }
}

} // namespace jqv::login
