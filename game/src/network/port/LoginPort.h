#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// What the network manager asks of the login flow and the game session: whether a game has begun,
// stopping a running login, and starting it again in its relogin or its exit behaviour. The start
// builds the context of a lost connection: the saved world id, the stored account token, the login
// character id, relogin set, every result and counter 0. The login state machine installs its own;
// until then no game has begun and nothing starts.
class LoginPort {
public:
    static constexpr const char* kName = "LoginPort";

    virtual ~LoginPort() = default;

    virtual bool isStartedGame() const { return false; }
    virtual bool isLoginExecuting() const { return false; }
    virtual void forceStopLogin() {}
    virtual void startRelogin() {}
    virtual void startExit() {}
    // Authentication's start and the login flow's and authentication's end, run with the manager's.
    virtual void onNetworkInitialized() {}
    virtual void onNetworkTerminating() {}
};

} // namespace jqv
