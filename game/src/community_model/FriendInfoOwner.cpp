/*
 * Copies the owner's id and name; a missing name becomes an empty string, replacing the earlier
 * one.
 */
#include "community_model/FriendInfoOwner.h"

#include "base/json11/Json.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

void FriendInfoOwner::updateInfo(const json11::Json& owner)
{
    m_cuid = community::toU64(owner["cuid"].string_value());
    m_name = owner["name"].string_value();
}

} // namespace jqv
