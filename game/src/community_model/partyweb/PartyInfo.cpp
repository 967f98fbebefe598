/*
 * Reads a party answer into owner and member list, then finds members by character id. The owner
 * comes first, so if reading it throws, the previous list is still there.
 */
#include "community_model/partyweb/PartyInfo.h"

#include "base/json11/Json.h"

#include <algorithm>

namespace jqv::partyweb {

void PartyInfo::updateInfo(const json11::Json& answer)
{
    m_owner.updateInfo(answer["ownerinfo"]);
    m_list.updateInfo(answer["list"]);
}

void PartyInfo::setFavorite(const std::uint64_t& cuid, bool favorite)
{
    for (const auto& pMember : m_list.getBody()) {
        if (pMember->getCommunityInfo().getCUIDto64() == cuid) {
            pMember->getCommunityInfo().setIsFavorite(favorite);
        }
    }
}

// Returns the first match or null; the record is shared with the list and outlives a later
// clear().
std::shared_ptr<PartyListBodyOne> PartyInfo::getBodyOne(const std::uint64_t& cuid) const
{
    const PartyListInfo::Body& body = m_list.getBody();
    const auto found = std::find_if(body.begin(), body.end(), [&cuid](const auto& pMember) {
        return pMember->getCommunityInfo().getCUIDto64() == cuid;
    });
    return found == body.end() ? nullptr : *found;
}

} // namespace jqv::partyweb
