/*
 * Turns one row of the clan member answer into a title and a community record. The two parts are
 * read independently, so a row without a title still gets its base record.
 */
#include "community_model/clan/ClanMemberInfoListOne.h"

#include "base/logging/Log.h"
#include "community_model/clan/ClanJsonReading.h"

#include "corelib/exception/Exceptions.h"

namespace jqv {

ClanMemberInfoListOne* ClanMemberInfoListOne::create()
{
    auto* pRow = new ClanMemberInfoListOne();
    return engine::finishCreate(pRow, pRow->init());
}

void ClanMemberInfoListOne::updateInfo(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    const tavol::JSON::Value& unique = json.get("unique");
    if (!clan_json::isEmpty(unique)) {
        clan_json::readNumber(unique, "titleid", m_titleID);
    }
    try {
        // The catch keeps one mistyped row from throwing out to the caller.
        m_communityInfo.updateInfo(json.get("base"));
    } catch (const tavol::JSONWrongTypeException&) {
        log::push(log::Community, log::Error, "[ ClanMemberInfoListOne ] a member's base record is mistyped");
    }
}

} // namespace jqv
