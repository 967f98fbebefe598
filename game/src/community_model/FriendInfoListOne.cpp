/*
 * Fills one friend row from its JSON: the friendship's own values come from unique, the
 * character's from base.
 */
#include "community_model/FriendInfoListOne.h"

#include "base/json11/Json.h"

#include <algorithm>

namespace jqv {

void FriendInfoListOne::updateInfo(const json11::Json& row)
{
    const json11::Json& unique = row["unique"];
    // A missing partysize reads as 0 and so becomes 1.
    m_partySize = std::max(unique["partysize"].int_value(), 1);
    m_friendship = unique["friendship"].int_value();
    m_lastActiveTime = unique["lastactivetime"].int_value();
    m_entryTime = unique["entrytime"].int_value();
    m_communityInfo.updateInfo(row["base"]);
}

} // namespace jqv
