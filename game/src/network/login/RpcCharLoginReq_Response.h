#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_CUID.h"
#include "protocol/login_social_field/e_GmClCharLoginReplyCode.h"

namespace jqv {

// The game server's answer to a character login.
class RpcCharLoginReq_Response : public NetworkObject {
public:
    // Autoreleased.
    static RpcCharLoginReq_Response* create()
    {
        return engine::finishCreate(new RpcCharLoginReq_Response(), true);
    }

    GmClProto::e_GmClCharLoginReplyCode result;
    GmClProto::t_CUID cuid;

private:
    RpcCharLoginReq_Response() = default;
};

} // namespace jqv
