#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_ReauthCode.h"

#include <string>
#include <vector>

namespace jqv {

// The server the account is locked to, where the client reauthenticates.
class RpcLockedServerInfo : public NetworkObject {
public:
    // Autoreleased.
    static RpcLockedServerInfo* create() { return engine::finishCreate(new RpcLockedServerInfo(), true); }

    std::string server;
    int port = 0;
    GmClProto::t_ReauthCode reauthCode;
    std::vector<unsigned char> secureSessionToken;
    int expiredAt = 0;

private:
    RpcLockedServerInfo() = default;
};

} // namespace jqv
