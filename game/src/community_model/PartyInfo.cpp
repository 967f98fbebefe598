/*
 * Turns a party synchronisation message into plain 64-bit ids, two limits and a freshly built
 * member list, which the membership question then searches one by one.
 */
#include "community_model/PartyInfo.h"

#include "community_model/CommunityNumbers.h"

#include "protocol/login_social_field/t_GmPartySyncInfo.h"

#include <algorithm>

namespace jqv {

void PartyInfo::setInfo(const GmClProto::t_GmPartySyncInfo& info)
{
    m_partyUID = community::toU64(GmClProto::t_CUID(info.partyUID.high, info.partyUID.low));
    m_leaderCUID = community::toU64(info.leaderCUID);
    m_currentMemberMaxNum = static_cast<int>(info.uCurrentMemberMaxNum);
    m_memberMaxUpperLimit = static_cast<int>(info.uMemberMaxUpperLimit);
    // Each message replaces the whole list; without the clear, members who left would stay and the
    // rest would appear twice. The records are new objects, so a pointer kept from an earlier
    // message still shows the old member.
    m_members.clear();
    for (const GmClProto::t_GmPartyMemberInfo& member : info.arrPartyMemberInfo.get()) {
        auto pMember = std::make_shared<PartyMemberInfo>();
        pMember->setInfo(member);
        m_members.push_back(std::move(pMember));
    }
}

bool PartyInfo::isContainedMember(const std::uint64_t& cuid) const
{
    return std::any_of(m_members.begin(), m_members.end(),
                       [&cuid](const auto& pMember) { return pMember->getCUID() == cuid; });
}

} // namespace jqv
