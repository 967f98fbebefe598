#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/CharacterListDataOne.h"
#include "protocol/login_social_field/e_GmClCharCreateResult.h"

namespace jqv {

// The game server's answer to a character creation, with the created character.
class RpcCharCreateReq_Response : public NetworkObject {
public:
    // Autoreleased.
    static RpcCharCreateReq_Response* create()
    {
        return engine::finishCreate(new RpcCharCreateReq_Response(), true);
    }

    GmClProto::e_GmClCharCreateResult eResult;
    GmClProto::CharacterListDataOne tCharacterListDataOne;

private:
    RpcCharCreateReq_Response() = default;
};

} // namespace jqv
