#pragma once

#include "network/port/LoginPort.h"

namespace jqv::login {

// Connects the network manager to authentication and the login state machine: it starts and ends
// authentication with the manager and starts the relogin or exit run after a lost connection.
class NetworkLoginPort : public LoginPort {
public:
    bool isStartedGame() const override;
    bool isLoginExecuting() const override;
    void forceStopLogin() override;
    void startRelogin() override;
    void startExit() override;
    void onNetworkInitialized() override;
    void onNetworkTerminating() override;
};

} // namespace jqv::login
