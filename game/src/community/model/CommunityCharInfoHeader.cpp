/*
 * Reads the target and owner ids of a header. They come as strings because a JSON number held as a
 * double is exact only up to 2^53.
 */
#include "community/model/CommunityCharInfoHeader.h"

#include "common/json11/Json.h"
#include "community/model/CommunityNumbers.h"
#include "system/utility/JsonUtility.h"

namespace jqv {

void CommunityCharInfoHeader::updateInfo(const json11::Json& header)
{
    m_targetCUID = community::toU64(json::tryGetJson11Value<std::string>(header["target"]));
    m_ownerCUID = community::toU64(json::tryGetJson11Value<std::string>(header["owner"]));
}

} // namespace jqv
