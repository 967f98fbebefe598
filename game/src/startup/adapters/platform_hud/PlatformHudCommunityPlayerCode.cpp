/*
 * Parses the character detail into a temporary community record and returns its hunter ID as
 * player code text.
 */
#include "startup/adapters/platform_hud/PlatformHudCommunityPlayerCode.h"

#include "community_model/CommunityCharInfo.h"

namespace jqv {

std::string PlatformHudCommunityPlayerCode::playerCodeOf(const json11::Json& detail)
{
    CommunityCharInfo info;
    info.updateInfo(detail);
    return info.m_bodyInfo.m_hunterID.toStringPlayerCode();
}

} // namespace jqv
