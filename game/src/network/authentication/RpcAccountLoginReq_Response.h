#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/AccountLoginResult.h"

#include <vector>

namespace jqv {

// The game server's answer to the account login.
class RpcAccountLoginReq_Response : public NetworkObject {
public:
    // Autoreleased.
    static RpcAccountLoginReq_Response* create()
    {
        return engine::finishCreate(new RpcAccountLoginReq_Response(), true);
    }

    GmClProto::AccountLoginResult result;
    std::vector<unsigned char> secureSessionToken;
    int expiredAt = 0;

private:
    RpcAccountLoginReq_Response() = default;
};

} // namespace jqv
