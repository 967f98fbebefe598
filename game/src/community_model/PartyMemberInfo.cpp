/*
 * Reduces a synchronised member to its character id, joined into one 64-bit number.
 */
#include "community_model/PartyMemberInfo.h"

#include "community_model/CommunityNumbers.h"

#include "protocol/login_social_field/t_GmPartyMemberInfo.h"

namespace jqv {

void PartyMemberInfo::setInfo(const GmClProto::t_GmPartyMemberInfo& member)
{
    m_cuid = community::toU64(member.cuid);
}

} // namespace jqv
