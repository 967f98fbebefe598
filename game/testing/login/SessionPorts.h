#pragma once

#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include <string>

namespace testkit {

// The publisher account the scripted game server's login expects.
class FixedPlatform : public jqv::PlatformPort {
public:
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
};

// A session whose game has begun, so that the receivers take the server's messages.
class StartedLogin : public jqv::LoginPort {
public:
    bool isStartedGame() const override { return true; }
};

} // namespace testkit
