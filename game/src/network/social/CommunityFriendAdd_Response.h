#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to a friend request.
class CommunityFriendAdd_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityFriendAdd_Response* create()
    {
        return engine::finishCreate(new CommunityFriendAdd_Response(), true);
    }

    int result{};

private:
    CommunityFriendAdd_Response() = default;
    ~CommunityFriendAdd_Response() override = default;
};

} // namespace jqv
