#pragma once

#include "base/port/FeaturePorts.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv {

// What chat asks of the community: the black list, the own party, the own friend record, the
// character popup and the text of a login state. Without the community nobody is black-listed,
// there is no party and no party event, the friend record cannot be had, no popup opens and the login state
// reads empty.
class ChatCommunityPort {
public:
    static constexpr const char* kName = "ChatCommunityPort";
    // The status of a friend record that could not be asked for.
    static constexpr int kStatusNotSent = 0;

    // One row of the own friend record.
    struct FriendRow {
        std::uint64_t cuid = 0;
        std::string name;
        ShapeInfo shape;
    };
    // The status of the answer and, when there is a record, its friend rows in list order.
    using FriendRowsCallback =
        std::function<void(int status, bool hasRecord, const std::vector<FriendRow>& rows)>;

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
    // Calls `listener` after each synchronisation of the own party until the owner's listeners are
    // removed.
    virtual void addOwnPartyListener(const void* pOwner, const std::function<void()>& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removeOwnPartyListeners(const void* pOwner) { FeaturePorts::logNotWired(kName, __func__); }
    // Calls back once with the friend record.
    virtual void requestOwnFriendRows(const FriendRowsCallback& callback)
    {
        FeaturePorts::logNotWired(kName, __func__);
        callback(kStatusNotSent, false, {});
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
