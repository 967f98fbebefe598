#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to removing a friend.
class CommunityFriendDelete_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityFriendDelete_Response* create()
    {
        return engine::finishCreate(new CommunityFriendDelete_Response(), true);
    }

    int result{};

private:
    CommunityFriendDelete_Response() = default;
    ~CommunityFriendDelete_Response() override = default;
};

} // namespace jqv
