#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to warping to a community member's quest.
class CommunityQuestWarp_Response : public NetworkObject {
public:
    // Autoreleased.
    static CommunityQuestWarp_Response* create()
    {
        return engine::finishCreate(new CommunityQuestWarp_Response(), true);
    }

    int result{};

private:
    CommunityQuestWarp_Response() = default;
    ~CommunityQuestWarp_Response() override = default;
};

} // namespace jqv
