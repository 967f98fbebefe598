/*
 * Keeps one friend record made of three parts, header, owner and rows, each created by the first
 * update that brings it and refilled in place afterwards. Until the rows exist, the readers answer
 * with 0, an empty list or null, and changing or deleting a friend does nothing.
 */
#include "community_model/FriendInfo.h"

#include "base/json11/Json.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

int FriendInfo::getFriendCount() const
{
    return m_list ? static_cast<int>(m_list->getList().size()) : 0;
}

int FriendInfo::getRecommendCount() const
{
    return m_list ? m_list->getRecommendCount() : 0;
}

const FriendInfoList::Rows& FriendInfo::getFriendList() const
{
    // The result is a reference, so the empty list has to outlive the call; a plain local one
    // would dangle.
    static const FriendInfoList::Rows s_empty;
    return m_list ? m_list->getList() : s_empty;
}

std::shared_ptr<FriendInfoListOne> FriendInfo::getFriendInfoOne(const std::string& decimalId) const
{
    return m_list ? m_list->getInfoOne(community::toU64(decimalId)) : nullptr;
}

void FriendInfo::setFavorite(std::uint64_t cuid, bool favorite)
{
    if (m_list) {
        m_list->setFavorite(cuid, favorite);
    }
}

void FriendInfo::deleteFriend(std::uint64_t cuid)
{
    if (m_list) {
        m_list->deleteFriend(cuid);
    }
}

void FriendInfo::updateFriendInfoHeader(const json11::Json& header)
{
    // The object is kept across answers, so a pointer taken from getFriendInfoHeader shows the
    // newer values too.
    if (!m_header) {
        m_header = std::make_shared<FriendInfoHeader>();
    }
    m_header->updateInfo(header);
}

void FriendInfo::updateFriendInfoOwner(const json11::Json& owner)
{
    if (!m_owner) {
        m_owner = std::make_shared<FriendInfoOwner>();
    }
    m_owner->updateInfo(owner);
}

void FriendInfo::updateFriendInfoList(const json11::Json& list)
{
    if (!m_list) {
        m_list = std::make_shared<FriendInfoList>();
    }
    m_list->updateInfo(list);
}

} // namespace jqv
