#pragma once

#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include <string>

namespace testkit {

// The publisher account the scripted game server's login expects, on an application that names no
// service version.
class FixedPlatform : public jqv::PlatformPort {
public:
    std::string getServiceVersion() const override { return std::string(); }
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
    int getPaymentChannel() const override { return 0; }
};

// A session whose game has begun, so that the receivers take the server's messages; no login runs
// beside it, so the session's reports to the login have nothing to move on.
class StartedLogin : public jqv::LoginPort {
public:
    bool isStartedGame() const override { return true; }
    bool isLoginExecuting() const override { return false; }
    void forceStopLogin() override {}
    void startRelogin() override {}
    void startExit() override {}
    void onNetworkInitialized() override {}
    void onNetworkTerminating() override {}
};

} // namespace testkit
