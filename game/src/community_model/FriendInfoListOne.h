#pragma once

#include "community_model/CommunityListInfoOne.h"

namespace json11 {
class Json;
}

namespace jqv {

// One friend: the friendship's own values and the friend's character row.
class FriendInfoListOne {
public:
    virtual ~FriendInfoListOne() = default;

    // "unique" then "base"; a party size below 1 is stored as 1.
    void updateInfo(const json11::Json& row);

    int getFriendship() const { return m_friendship; }
    int getLastActiveTime() const { return m_lastActiveTime; }
    int getEntryTime() const { return m_entryTime; }
    int getPartySize() const { return m_partySize; }
    const CommunityListInfoOne& getCommunityInfo() const { return m_communityInfo; }
    CommunityListInfoOne& getCommunityInfo() { return m_communityInfo; }

private:
    int m_friendship = 0;
    int m_lastActiveTime = 0;
    int m_entryTime = 0;
    int m_partySize = 1;
    CommunityListInfoOne m_communityInfo;
};

} // namespace jqv
