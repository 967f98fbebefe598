/*
 * Gathers the three parts of a clan member answer: header, owner and list. Each update skips a
 * value that carries nothing, makes its part if it is still absent and hands the value on, so a
 * part that exists is updated in place. The questions about members pass to the list and have a
 * neutral answer while there is none.
 */
#include "community_model/clan/ClanMemberInfo.h"

#include "community_model/clan/ClanJsonReading.h"

namespace jqv {

ClanMemberInfo* ClanMemberInfo::create()
{
    auto* pInfo = new ClanMemberInfo();
    return engine::finishCreate(pInfo, pInfo->init());
}

void ClanMemberInfo::updateClanMemberInfoHeader(const tavol::JSON::Value& json)
{
    // Tested before the part is made, so a null value does not leave an empty header behind; its
    // getter stays null.
    if (clan_json::isEmpty(json)) {
        return;
    }
    if (!m_pHeader) {
        m_pHeader = ClanMemberInfoHeader::create();
    }
    m_pHeader->updateInfo(json);
}

void ClanMemberInfo::updateClanMemberInfoOwner(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    if (!m_pOwner) {
        m_pOwner = ClanMemberInfoOwner::create();
    }
    m_pOwner->updateInfo(json);
}

void ClanMemberInfo::updateClanMemberInfoList(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    if (!m_pList) {
        m_pList = ClanMemberInfoList::create();
    }
    m_pList->updateInfo(json);
}

int ClanMemberInfo::getMemberCount() const
{
    // Zero stands both for no list yet and for a list without members; getMemberList() tells the
    // two apart, as it is null only in the first case.
    return m_pList ? static_cast<int>(m_pList->getList().size()) : 0;
}

const ClanMemberInfoList::Rows* ClanMemberInfo::getMemberList() const
{
    return m_pList ? &m_pList->getList() : nullptr;
}

ClanMemberInfoListOne* ClanMemberInfo::getClanMemberInfoOne(const std::string& decimalId) const
{
    return m_pList ? m_pList->getInfoOne(decimalId) : nullptr;
}

void ClanMemberInfo::setFavorite(const std::uint64_t& cuid, bool favorite)
{
    if (m_pList) {
        m_pList->setFavorite(cuid, favorite);
    }
}

} // namespace jqv
