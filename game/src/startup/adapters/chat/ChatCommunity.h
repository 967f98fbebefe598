#pragma once

#include "chat/port/ChatCommunityPort.h"

namespace jqv {

// The community's black list, own party, friend record, character popup and login-state text behind
// chat's community port.
class ChatCommunity : public ChatCommunityPort {
public:
    bool isBlackListed(std::uint64_t cuid) const override;
    bool hasOwnParty() const override;
    std::uint64_t getOwnPartyUID() const override;
    int getOwnPartyMemberCount() const override;
    void addOwnPartyListener(const void* pOwner, const std::function<void()>& listener) override;
    void removeOwnPartyListeners(const void* pOwner) override;
    void requestOwnFriendRows(const FriendRowsCallback& callback) override;
    void openCharacterPopup(const engine::Rect& rect, std::uint64_t targetCuid, int communityType,
                            std::uint32_t disableButtons) override;
    std::string createLoginStateString(std::uint64_t lastLoginTime,
                                       std::uint64_t lastLogoutTime) const override;
};

} // namespace jqv
