#include "network/login/CallLoginMethodBehavior.h"

#include "network/login/AuthenticationBehavior.h"
#include "network/login/Executor.h"
#include "network/login/GetHostentryBehavior.h"

namespace jqv::login {

void CallLoginMethodBehavior::onEnter(const std::shared_ptr<Context>&)
{
    finish();
}

void CallLoginMethodBehavior::onExit(const std::shared_ptr<Context>& context)
{
    if (std::shared_ptr<Executor> running = executor()) {
        if (context->liteLogin) {
            running->changeBehavior<AuthenticationBehavior>();
        } else {
            running->changeBehavior<GetHostentryBehavior>();
        }
    }
}

} // namespace jqv::login
