#pragma once

#include "community_model/CommunityListInfoOne.h"

namespace json11 {
class Json;
}

namespace jqv::partyweb {

// One member of the member answer: the field channel it is in and its character row.
class PartyListBodyOne {
public:
    virtual ~PartyListBodyOne() = default;

    // Throws std::invalid_argument when "unique"."channelnumber" is not a number.
    void updateInfo(const json11::Json& member);

    int getChannelNumber() const { return m_channelNumber; }
    const CommunityListInfoOne& getCommunityInfo() const { return m_communityInfo; }
    CommunityListInfoOne& getCommunityInfo() { return m_communityInfo; }

private:
    int m_channelNumber = 0;
    CommunityListInfoOne m_communityInfo;
};

} // namespace jqv::partyweb
