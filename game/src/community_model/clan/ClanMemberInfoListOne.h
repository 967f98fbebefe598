#pragma once

#include "community_model/CommunityListInfoOne.h"

#include "engine/base/Ref.h"

#include "corelib/json/Value.h"

#include <cstdint>

namespace jqv {

// One clan member: the member's title and the community record of the character.
class ClanMemberInfoListOne : public engine::Ref {
public:
    // Autoreleased.
    static ClanMemberInfoListOne* create();

    bool init() { return true; }
    // Reads "unique" then "base"; a mistyped "base" is logged and leaves what was read before it.
    void updateInfo(const tavol::JSON::Value& json);
    std::uint32_t getTitleID() const { return m_titleID; }
    const CommunityListInfoOne& getCommunityInfo() const { return m_communityInfo; }
    CommunityListInfoOne& getCommunityInfo() { return m_communityInfo; }

protected:
    ClanMemberInfoListOne() = default;
    ~ClanMemberInfoListOne() override = default;

private:
    std::uint32_t m_titleID = 0;
    CommunityListInfoOne m_communityInfo;
};

} // namespace jqv
