/*
 * Reads the clan member list's header from JSON. An empty record returns early, so the limit from
 * an earlier answer stays, or 0 before any.
 */
#include "community_model/clan/ClanMemberInfoListHeader.h"

#include "community_model/clan/ClanJsonReading.h"

namespace jqv {

ClanMemberInfoListHeader* ClanMemberInfoListHeader::create()
{
    auto* pHeader = new ClanMemberInfoListHeader();
    return engine::finishCreate(pHeader, pHeader->init());
}

void ClanMemberInfoListHeader::updateInfo(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    clan_json::readNumber(json, "listmax", m_listMax);
}

} // namespace jqv
