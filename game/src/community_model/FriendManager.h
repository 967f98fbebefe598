#pragma once

#include "community_model/FriendInfo.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The own character's friend record, loaded from the friend web API for the screens that ask; it
// also answers whether a character may be entered as a friend.
class FriendManager {
public:
    using Callback = std::function<void(int status, const std::shared_ptr<FriendInfo>& pInfo)>;

    static constexpr const char* kNextFrameKey = "friendManagerUnsentAnswer";
    // The status the callers get when the request could not start.
    static constexpr int kStatusNotSent = 0;

    static FriendManager* getInstance();

    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;
    virtual ~FriendManager();

    // A new empty record; true when one exists.
    bool initialize();
    bool terminate();

    // The callback runs once, after the answer is applied; callers that ask while a request runs
    // share its answer. A request that cannot start answers its callers on the next frame.
    void requestOwnFriendInfo(Callback callback);
    void responseOwnFriendInfo(int status, const std::string& body);

    static bool isFriendEntry(const std::uint64_t& cuid);

    std::shared_ptr<FriendInfoListOne> getOwnFriendOne(const std::string& decimalId) const;
    int getOwnFriendTotal() const;
    int getOwnRecommendTotal() const;
    const FriendInfoList::Rows& getOwnFriendList() const;
    const std::shared_ptr<FriendInfo>& getFriendInfo() const { return m_friendInfo; }

    void ownSetFavorite(const std::uint64_t& cuid, bool favorite);
    void ownDeleteFriend(const std::uint64_t& cuid);

    bool changeStateAutoEntry(unsigned state);
    void addAutoEntry(const std::uint64_t& cuid);
    const std::list<std::uint64_t>& getAutoEntryList() const { return m_autoEntryList; }

private:
    FriendManager() = default;

    void answerPending(int status);

    std::shared_ptr<FriendInfo> m_friendInfo;
    std::vector<Callback> m_pendingCallbacks;
    std::list<std::uint64_t> m_autoEntryList;
    unsigned m_autoEntryState = 0;
};

} // namespace jqv
