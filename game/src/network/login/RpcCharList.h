#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/CharacterListDataOne.h"
#include "protocol/login_social_field/t_AccountUID.h"

#include <vector>

namespace jqv {

// The characters of the logged-in account, in the server's order.
class RpcCharList : public NetworkObject {
public:
    // Autoreleased.
    static RpcCharList* create() { return engine::finishCreate(new RpcCharList(), true); }

    GmClProto::t_AccountUID accuid;
    std::vector<GmClProto::CharacterListDataOne> list;

private:
    RpcCharList() = default;
};

} // namespace jqv
