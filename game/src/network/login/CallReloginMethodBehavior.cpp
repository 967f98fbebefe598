#include "network/login/CallReloginMethodBehavior.h"

#include "network/LoginServices.h"
#include "network/port/GameSessionPort.h"

namespace jqv::login {

namespace {

constexpr int kDisconnectionBody = 0;
constexpr int kDisconnectionRetry = 1;

} // namespace

void CallReloginMethodBehavior::onEnter(const std::shared_ptr<Context>& context)
{
    FeaturePorts::get<GameSessionPort>().countRelogin();
    popUpAndFinish(context->hostEntryAttempts != 0 ? kDisconnectionRetry : kDisconnectionBody,
                   LoginServices::kTouchButtons);
}

void CallReloginMethodBehavior::onExit(const std::shared_ptr<Context>& context)
{
    continueWithLogin(*context);
}

} // namespace jqv::login
