/*
 * Reads the party's id and its owner. The name comes last, so when it throws both ids are already
 * the new ones.
 */
#include "community_model/partyweb/PartyOwnerInfo.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "community_model/CommunityNumbers.h"

namespace jqv::partyweb {

void PartyOwnerInfo::updateInfo(const json11::Json& owner)
{
    m_partyUID = community::toU64(owner["partyuid"].string_value());
    m_cuid = community::toU64(owner["cuid"].string_value());
    m_name = json::tryGetJson11Value<std::string>(owner["name"]);
}

} // namespace jqv::partyweb
