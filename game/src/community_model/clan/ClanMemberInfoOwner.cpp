/*
 * Fills the clan owner's id, name and clan name from JSON. An empty record changes nothing, so
 * values read earlier survive an answer that carries no owner.
 */
#include "community_model/clan/ClanMemberInfoOwner.h"

#include "community_model/clan/ClanJsonReading.h"

namespace jqv {

ClanMemberInfoOwner* ClanMemberInfoOwner::create()
{
    auto* pOwner = new ClanMemberInfoOwner();
    return engine::finishCreate(pOwner, pOwner->init());
}

void ClanMemberInfoOwner::updateInfo(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    clan_json::readId(json, "cuid", m_cuid);
    clan_json::readText(json, "name", m_name);
    clan_json::readText(json, "clan_name", m_clanName);
}

} // namespace jqv
