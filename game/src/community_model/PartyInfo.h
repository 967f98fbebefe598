/*
 * Declares the snapshot of one party: a single setter overwrites every field from a message, and
 * the getters only read what it left.
 */
#pragma once

#include "community_model/PartyMemberInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GmClProto {
class t_GmPartySyncInfo;
}

namespace jqv {

// The own party as the game server last synchronised it.
class PartyInfo {
public:
    using Members = std::vector<std::shared_ptr<PartyMemberInfo>>;

    virtual ~PartyInfo() = default;

    void setInfo(const GmClProto::t_GmPartySyncInfo& info);
    bool isContainedMember(const std::uint64_t& cuid) const;

    std::uint64_t getPartyUID() const { return m_partyUID; }
    std::uint64_t getLeaderCUID() const { return m_leaderCUID; }
    // A reference to the live list, which the next setInfo() clears and refills, so iterators must
    // not be kept across it; a copied shared_ptr keeps its record alive.
    const Members& getMembers() const { return m_members; }
    int getCurrentMemberMaxNum() const { return m_currentMemberMaxNum; }
    int getMemberMaxUpperLimit() const { return m_memberMaxUpperLimit; }

private:
    std::uint64_t m_partyUID = 0;
    std::uint64_t m_leaderCUID = 0;
    Members m_members;
    int m_currentMemberMaxNum = 0;
    int m_memberMaxUpperLimit = 0;
};

} // namespace jqv
