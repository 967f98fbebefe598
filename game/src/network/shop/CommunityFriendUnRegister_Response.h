#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to unregistering a favourite friend.
class CommunityFriendUnRegister_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityFriendUnRegister_Response* create()
    {
        return engine::finishCreate(new CommunityFriendUnRegister_Response(), true);
    }

    int result{};

private:
    CommunityFriendUnRegister_Response() = default;
    ~CommunityFriendUnRegister_Response() override = default;
};

} // namespace jqv
