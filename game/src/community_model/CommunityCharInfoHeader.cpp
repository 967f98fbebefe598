/*
 * Reads the two ids of a character detail answer from decimal text, target first, so a throw on
 * "owner" leaves the target already replaced.
 */
#include "community_model/CommunityCharInfoHeader.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

void CommunityCharInfoHeader::updateInfo(const json11::Json& header)
{
    m_targetCUID = community::toU64(json::tryGetJson11Value<std::string>(header["target"]));
    m_ownerCUID = community::toU64(json::tryGetJson11Value<std::string>(header["owner"]));
}

} // namespace jqv
