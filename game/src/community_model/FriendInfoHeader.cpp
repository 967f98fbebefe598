/*
 * Reads result and cuid; the id comes as text, since a json11 double cannot hold every 64-bit
 * value.
 */
#include "community_model/FriendInfoHeader.h"

#include "base/json11/Json.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

void FriendInfoHeader::updateInfo(const json11::Json& header)
{
    m_result = header["result"].int_value();
    m_cuid = community::toU64(header["cuid"].string_value());
}

} // namespace jqv
