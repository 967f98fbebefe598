#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to a friend request for a list of nearby players.
class CommunityFriendAddList_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityFriendAddList_Response* create()
    {
        return engine::finishCreate(new CommunityFriendAddList_Response(), true);
    }

    int result{};

private:
    CommunityFriendAddList_Response() = default;
    ~CommunityFriendAddList_Response() override = default;
};

} // namespace jqv
