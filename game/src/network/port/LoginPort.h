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

    virtual bool isStartedGame() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isLoginExecuting() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void forceStopLogin() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void startRelogin() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void startExit() { FeaturePorts::logNotWired(kName, __func__); }
    // Authentication's start and the login flow's and authentication's end, run with the manager's.
    virtual void onNetworkInitialized() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void onNetworkTerminating() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
