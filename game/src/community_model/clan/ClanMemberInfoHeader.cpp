/*
 * Reads the result code and character id of a clan member answer.
 */
#include "community_model/clan/ClanMemberInfoHeader.h"

#include "community_model/clan/ClanJsonReading.h"

namespace jqv {

ClanMemberInfoHeader* ClanMemberInfoHeader::create()
{
    auto* pHeader = new ClanMemberInfoHeader();
    return engine::finishCreate(pHeader, pHeader->init());
}

void ClanMemberInfoHeader::updateInfo(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    // Each key is read on its own: an answer with only "cuid" keeps the earlier result code.
    clan_json::readNumber(json, "result", m_result);
    clan_json::readId(json, "cuid", m_cuid);
}

} // namespace jqv
