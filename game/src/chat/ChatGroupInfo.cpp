/*
 * Tracks how fresh each half of a group's data is. A new group starts Dirty, setSummary() takes it
 * to Uncompleted and setDetail() to Complete. Age is checked apart from the state, so a Complete
 * group can still report that its summary or detail needs fetching again.
 */
#include "chat/ChatGroupInfo.h"

#include "base/time/GameTimer.h"

#include <algorithm>

namespace jqv::chat {

namespace {

// A clock that stepped back gives a large difference: a harmless refresh.
bool isOlderThanMaxAge(std::uint64_t storedAt)
{
    // An age of exactly 300000 still counts as fresh; 300001 does not.
    return GameTimer::getImmediateTime() - storedAt > ChatGroupInfo::kMaxAge;
}

} // namespace

ChatGroupInfo::ChatGroupInfo(const Group& address, unsigned limit) : group(address), memberLimit(limit)
{
}

ChatGroupInfo::ChatGroupInfo(const ChatWebApiRequester::GroupMembershipElement& element, unsigned limit)
    : ChatGroupInfo(element.group, limit)
{
    setSummary(element);
}

bool ChatGroupInfo::isDirty() const
{
    return state == Dirty || isOlderThanMaxAge(summaryTime);
}

bool ChatGroupInfo::isUncompleted() const
{
    return state == Uncompleted || isOlderThanMaxAge(detailTime);
}

void ChatGroupInfo::updateLastUpdateTime(std::uint64_t time)
{
    // A late answer cannot turn the time back: with 50 stored, 40 leaves 50.
    lastUpdateTime = std::max(lastUpdateTime, time);
}

void ChatGroupInfo::setSummary(const ChatWebApiRequester::GroupMembershipElement& element)
{
    name = element.name;
    ownerName = element.ownerName;
    ownerShape = element.ownerShape;
    updateLastUpdateTime(element.lastUpdate);
    memberCount = element.memberCount;
    summaryTime = GameTimer::getImmediateTime();
    createdTime = element.createdTime;
    postedTime = element.postedTime;
    // Only Dirty moves on. A Complete group stays Complete when its summary is refreshed, so its
    // detail is not asked for again until it ages.
    if (state == Dirty) {
        state = Uncompleted;
    }
}

void ChatGroupInfo::setDetail(const ChatWebApiRequester::GroupInfoElement& element)
{
    name = element.name;
    members.clear();
    members.reserve(element.members.size());
    for (const Group& member : element.members) {
        // The second part of a member's address is the id. Both times start at 0, so after each
        // detail the members count as logged out until updateTime() sets their times.
        members.push_back({member[1], 0, 0});
    }
    attribute = element.attribute;
    state = Complete;
    detailTime = GameTimer::getImmediateTime();
}

void ChatGroupInfo::updateTime(std::uint64_t cuid, std::uint64_t loginTime, std::uint64_t logoutTime)
{
    const auto found = std::find_if(members.begin(), members.end(),
                                    [cuid](const Member& member) { return member.cuid == cuid; });
    if (found != members.end()) {
        found->lastLoginTime = loginTime;
        found->lastLogoutTime = logoutTime;
    }
}

unsigned ChatGroupInfo::loginMemberCount() const
{
    // A login at 20 with a logout at 10 counts; equal times do not.
    return static_cast<unsigned>(std::count_if(members.begin(), members.end(),
                                               [](const Member& member) { return member.isLoggedIn(); }));
}

} // namespace jqv::chat
