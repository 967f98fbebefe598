/*
 * Forwards the port's calls to the login functions, the game session and authentication.
 */
#include "network/login/NetworkLoginPort.h"

#include "network/authentication/Authentication.h"
#include "network/login/Login.h"
#include "network/port/GameSessionPort.h"

namespace jqv::login {

bool NetworkLoginPort::isStartedGame() const
{
    return FeaturePorts::get<GameSessionPort>().isStartedGame();
}

bool NetworkLoginPort::isLoginExecuting() const
{
    return isExecuting();
}

void NetworkLoginPort::forceStopLogin()
{
    forceStop();
}

void NetworkLoginPort::startRelogin()
{
    // The qualifier is needed: the member of the same name hides the namespace function, and an
    // unqualified call would recurse.
    login::startRelogin();
}

void NetworkLoginPort::startExit()
{
    login::startExit();
}

void NetworkLoginPort::onNetworkInitialized()
{
    authentication::Initialize();
}

void NetworkLoginPort::onNetworkTerminating()
{
    // The login run is stopped and its listeners disconnected before authentication ends.
    terminate();
    authentication::Terminate();
}

} // namespace jqv::login
