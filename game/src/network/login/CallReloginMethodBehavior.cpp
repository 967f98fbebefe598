/*
 * Counts the relogin, shows a disconnection message and, once it is closed, goes on like a fresh
 * login.
 */
#include "network/login/CallReloginMethodBehavior.h"

#include "network/LoginServices.h"
#include "network/port/GameSessionPort.h"

namespace jqv::login {

namespace {

constexpr int kDisconnectionBody = 0;
constexpr int kDisconnectionRetry = 1;

} // namespace

void CallReloginMethodBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    FeaturePorts::get<GameSessionPort>().countRelogin();
    // The count is above 0 when GetHostentryBehavior came back here after a failed try, which
    // selects the retry text.
    popUpAndFinish(pContext->hostEntryAttempts != 0 ? kDisconnectionRetry : kDisconnectionBody,
                   LoginServices::kTouchButtons);
}

void CallReloginMethodBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    continueWithLogin(*pContext);
}

} // namespace jqv::login
