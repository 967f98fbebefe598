#pragma once

#include "community_model/FriendInfoHeader.h"
#include "community_model/FriendInfoList.h"
#include "community_model/FriendInfoOwner.h"

#include <cstdint>
#include <memory>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// The own character's friend record as the friend web API last answered; its parts are made on the
// first answer that holds them and updated in place by each later one.
class FriendInfo {
public:
    virtual ~FriendInfo() = default;

    bool init() { return true; }

    int getFriendCount() const;
    // The rows whose character is a favourite.
    int getRecommendCount() const;
    // The rows, or a shared empty list when none was read.
    const FriendInfoList::Rows& getFriendList() const;
    // The first row of the id written in decimal, or null.
    std::shared_ptr<FriendInfoListOne> getFriendInfoOne(const std::string& decimalId) const;
    const std::shared_ptr<FriendInfoHeader>& getFriendInfoHeader() const { return m_header; }
    const std::shared_ptr<FriendInfoOwner>& getFriendInfoOwner() const { return m_owner; }

    void setFavorite(std::uint64_t cuid, bool favorite);
    void deleteFriend(std::uint64_t cuid);

    void updateFriendInfoHeader(const json11::Json& header);
    void updateFriendInfoOwner(const json11::Json& owner);
    void updateFriendInfoList(const json11::Json& list);

private:
    std::shared_ptr<FriendInfoHeader> m_header;
    std::shared_ptr<FriendInfoOwner> m_owner;
    std::shared_ptr<FriendInfoList> m_list;
};

} // namespace jqv
