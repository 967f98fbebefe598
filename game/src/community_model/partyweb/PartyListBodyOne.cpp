/*
 * Reads one party member. The channel number comes first, so when it throws the community record
 * has not been touched.
 */
#include "community_model/partyweb/PartyListBodyOne.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"

namespace jqv::partyweb {

void PartyListBodyOne::updateInfo(const json11::Json& member)
{
    m_channelNumber = json::tryGetJson11Value<std::int32_t>(member["unique"]["channelnumber"]);
    m_communityInfo.updateInfo(member["base"]);
}

} // namespace jqv::partyweb
