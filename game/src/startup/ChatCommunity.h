#pragma once

#include "chat/port/ChatCommunityPort.h"

namespace jqv {

// The community's black list, own party and friend record behind chat's community port; the
// character popup keeps the port's default until it exists.
class ChatCommunity : public ChatCommunityPort {
public:
    bool isBlackListed(std::uint64_t cuid) const override;
    bool hasOwnParty() const override;
    std::uint64_t getOwnPartyUID() const override;
    int getOwnPartyMemberCount() const override;
    void requestOwnFriendRows(const FriendRowsCallback& callback) override;
};

} // namespace jqv
