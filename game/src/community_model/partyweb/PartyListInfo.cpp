/*
 * Replaces the member records with those of a new answer, after refreshing the header. A "body"
 * that is missing or not an array yields an empty list.
 */
#include "community_model/partyweb/PartyListInfo.h"

#include "base/json11/Json.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

namespace jqv::partyweb {

void PartyListInfo::updateInfo(const json11::Json& list)
{
    m_header.updateInfo(list["header"]);
    m_body.clear();
    const json11::Json::array& members = list["body"].array_items();
    const std::size_t count =
        community::capped(members.size(), community::kMaxCommunityListRows, "party members");
    for (std::size_t i = 0; i < count; ++i) {
        auto pMember = std::make_shared<PartyListBodyOne>();
        pMember->updateInfo(members[i]);
        // Added only once fully read, so a throw leaves just the complete members before it.
        m_body.push_back(std::move(pMember));
    }
}

} // namespace jqv::partyweb
