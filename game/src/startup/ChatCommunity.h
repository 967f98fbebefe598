#pragma once

#include "chat/port/ChatCommunityPort.h"

namespace jqv {

// The community's black list and own party behind chat's community port.
class ChatCommunity : public ChatCommunityPort {
public:
    bool isBlackListed(std::uint64_t cuid) const override;
    bool hasOwnParty() const override;
    std::uint64_t getOwnPartyUID() const override;
    int getOwnPartyMemberCount() const override;
};

} // namespace jqv
