#pragma once

#include "network/authentication/Authentication.h"
#include "network/login/CallLoginMethodBehavior.h"
#include "network/login/Login.h"

namespace testkit {

// Starts the login state machine as the account login scene starts it, from the saved world and
// account token, stopping a running login first; false when it does not start.
inline bool startFreshLogin()
{
    jqv::login::Context context;
    context.worldId = jqv::authentication::GetSavedWorldID();
    context.lastLogin.accountToken = jqv::authentication::GetSavedAccountToken();
    if (jqv::login::isExecuting()) {
        jqv::login::forceStop();
    }
    return jqv::login::getExecutor().start<jqv::login::CallLoginMethodBehavior>(context);
}

} // namespace testkit
