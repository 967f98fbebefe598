#include "network/login/VerifyApplicationVersionBehavior.h"

#include "network/LoginServices.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "network/login/VerifyPatchDataBehavior.h"

namespace jqv::login {

namespace {

constexpr int kUpToDate = 1;

} // namespace

void VerifyApplicationVersionBehavior::onEnter(const std::shared_ptr<Context>& context)
{
    LoginServices& services = FeaturePorts::get<LoginServices>();
    context->versionCheckResult = services.checkServiceVersion();
    if (context->versionCheckResult == kUpToDate) {
        finish();
        return;
    }
    std::shared_ptr<Behavior> kept = shared_from_this();
    services.notifyVersion(context->versionCheckResult, [kept] { kept->finish(); });
}

void VerifyApplicationVersionBehavior::onExit(const std::shared_ptr<Context>& context)
{
    if (std::shared_ptr<Executor> running = executor()) {
        if (context->versionCheckResult == kUpToDate) {
            running->changeBehavior<VerifyPatchDataBehavior>();
        } else {
            running->changeBehavior<ExitServiceBehavior>();
        }
    }
}

} // namespace jqv::login
