#pragma once

#include "community_model/FriendInfoListHeader.h"
#include "community_model/FriendInfoListOne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

// The friend rows of the answer, in answer order, with the list's header.
class FriendInfoList {
public:
    using Rows = std::vector<std::shared_ptr<FriendInfoListOne>>;

    virtual ~FriendInfoList() = default;

    // "header" into the header, "body" (an array, else no rows) into new rows.
    void updateInfo(const json11::Json& list);

    const std::shared_ptr<FriendInfoListHeader>& getHeader() const { return m_header; }
    const Rows& getList() const { return m_rows; }
    std::shared_ptr<FriendInfoListOne> getInfoOne(std::uint64_t cuid) const;
    int getRecommendCount() const;
    void setFavorite(std::uint64_t cuid, bool favorite);
    void deleteFriend(std::uint64_t cuid);

private:
    void updateList(const json11::Json& body);

    std::shared_ptr<FriendInfoListHeader> m_header;
    Rows m_rows;
};

} // namespace jqv
