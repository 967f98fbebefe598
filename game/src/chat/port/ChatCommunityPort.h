#pragma once

#include "system/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// What chat asks of the community: the black list and the own party. Without the community nobody
// is black-listed and there is no party.
class ChatCommunityPort {
public:
    static constexpr const char* kName = "ChatCommunityPort";

    virtual ~ChatCommunityPort() = default;

    virtual bool isBlackListed(std::uint64_t cuid) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool hasOwnParty() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual std::uint64_t getOwnPartyUID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual int getOwnPartyMemberCount() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
