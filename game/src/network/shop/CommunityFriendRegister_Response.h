#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to registering a favourite friend.
class CommunityFriendRegister_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityFriendRegister_Response* create()
    {
        return engine::finishCreate(new CommunityFriendRegister_Response(), true);
    }

    int result{};

private:
    CommunityFriendRegister_Response() = default;
    ~CommunityFriendRegister_Response() override = default;
};

} // namespace jqv
