/*
 * Holds the friend rows in answer order and replaces them all on each update, whereas the header
 * object is kept and refilled. Lookups and changes walk the rows by character id; nothing here
 * sorts them or removes duplicates.
 */
#include "community_model/FriendInfoList.h"

#include "base/json11/Json.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

#include <algorithm>

namespace jqv {

void FriendInfoList::updateInfo(const json11::Json& list)
{
    if (!m_header) {
        m_header = std::make_shared<FriendInfoListHeader>();
    }
    m_header->updateInfo(list["header"]);
    updateList(list["body"]);
}

void FriendInfoList::updateList(const json11::Json& body)
{
    // Rows are rebuilt, not refilled: a row pointer taken earlier stays valid for its holder but
    // no longer belongs to the list.
    m_rows.clear();
    const json11::Json::array& rows = body.array_items();
    const std::size_t count = community::capped(rows.size(), community::kMaxCommunityListRows, "friend list");
    m_rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto pRow = std::make_shared<FriendInfoListOne>();
        pRow->updateInfo(rows[i]);
        m_rows.push_back(std::move(pRow));
    }
}

std::shared_ptr<FriendInfoListOne> FriendInfoList::getInfoOne(std::uint64_t cuid) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [cuid](const auto& pRow) {
        return pRow->getCommunityInfo().getCUIDto64() == cuid;
    });
    return found == m_rows.end() ? nullptr : *found;
}

int FriendInfoList::getRecommendCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const auto& pRow) {
        return pRow->getCommunityInfo().getIsFavorite();
    }));
}

void FriendInfoList::setFavorite(std::uint64_t cuid, bool favorite)
{
    // The loop does not stop at a match, so every row of a repeated id changes.
    for (const auto& pRow : m_rows) {
        if (pRow->getCommunityInfo().getCUIDto64() == cuid) {
            pRow->getCommunityInfo().setIsFavorite(favorite);
        }
    }
}

void FriendInfoList::deleteFriend(std::uint64_t cuid)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [cuid](const auto& pRow) {
        return pRow->getCommunityInfo().getCUIDto64() == cuid;
    });
    // erase must not be given end(), so an unknown id leaves the list as it is; of repeated ids
    // just the first row goes.
    if (found != m_rows.end()) {
        m_rows.erase(found);
    }
}

} // namespace jqv
