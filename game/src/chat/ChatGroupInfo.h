#pragma once

#include "chat/ChatWebApiRequester.h"
#include "chat/Group.h"
#include "chat/GroupAttribute.h"

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::chat {

// What the client knows of one chat group: the summary from the membership list and the detail
// from the group info, each with its own age on the game clock.
class ChatGroupInfo {
public:
    // A layer older than this many milliseconds is fetched again.
    static constexpr std::uint64_t kMaxAge = 300000;

    enum State : std::uint32_t { Complete = 0, Dirty = 1, Uncompleted = 2 };

    struct Member {
        std::uint64_t cuid = 0;
        std::uint64_t lastLoginTime = 0;
        std::uint64_t lastLogoutTime = 0;

        // Both times 0 counts as logged out.
        bool isLoggedIn() const { return lastLoginTime > lastLogoutTime; }
    };

    ChatGroupInfo(const Group& address, unsigned limit);
    ChatGroupInfo(const ChatWebApiRequester::GroupMembershipElement& element, unsigned limit);

    // True when marked dirty or the summary is older than the age limit.
    bool isDirty() const;
    // True when marked uncompleted or the detail is older than the age limit.
    bool isUncompleted() const;
    // Never lowers the time.
    void updateLastUpdateTime(std::uint64_t time);
    void setSummary(const ChatWebApiRequester::GroupMembershipElement& element);
    void setDetail(const ChatWebApiRequester::GroupInfoElement& element);
    // An unknown id changes nothing.
    void updateTime(std::uint64_t cuid, std::uint64_t loginTime, std::uint64_t logoutTime);
    unsigned loginMemberCount() const;

    Group group;
    std::string name;
    std::string ownerName;
    std::uint64_t lastUpdateTime = 0;
    std::uint64_t postedTime = 0;
    std::uint64_t createdTime = 0;
    ShapeInfo ownerShape;
    std::uint32_t memberCount = 0;
    std::uint32_t memberLimit = 0;
    std::vector<Member> members;
    GroupAttribute attribute;
    std::uint64_t summaryTime = 0;
    std::uint64_t detailTime = 0;
    std::uint32_t state = Dirty;
};

} // namespace jqv::chat
