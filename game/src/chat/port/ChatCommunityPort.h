#pragma once

#include "system/port/FeaturePorts.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <string>

namespace jqv {

// What chat asks of the community: the black list, the own party, the character popup and the text
// of a login state. Without the community nobody is black-listed, there is no party, no popup
// opens and the login state reads empty.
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
    // The character popup of `targetCuid` in `rect`, of the community type and with the buttons of
    // the mask disabled.
    virtual void openCharacterPopup(const engine::Rect& rect, std::uint64_t targetCuid, int communityType,
                                    std::uint32_t disableButtons)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual std::string createLoginStateString(std::uint64_t lastLoginTime,
                                               std::uint64_t lastLogoutTime) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
};

} // namespace jqv
