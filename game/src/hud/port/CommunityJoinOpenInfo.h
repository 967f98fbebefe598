#pragma once

#include "hud/port/CommunityJoinCloseInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>

namespace jqv {

// What every opener of the character popup passes: the list it comes from, the character, the
// actions that stay disabled and whom to tell when the popup closes.
class CommunityJoinOpenInfo : public engine::Ref {
public:
    enum CommunityType {
        kCommunityType_None = 0,
        kCommunityType_Friend = 1,
        kCommunityType_Clan = 2,
        kCommunityType_Party = 3,
        kCommunityType_Area = 4,
        kCommunityType_Ranking = 5,
    };

    enum DisableButton {
        kDisableBtn_Warp = 0x01,
        kDisableBtn_FriendEntry = 0x02,
        kDisableBtn_Party = 0x04,
        kDisableBtn_Chat = 0x08,
        kDisableBtn_Detail = 0x10,
        kDisableBtn_Remove = 0x20,
        kDisableBtn_InviteToGroupChat = 0x40,
        kDisableBtn_All = 0x7f,
    };

    using CloseCallback = std::function<void(CommunityJoinCloseInfo*)>;

    // Autoreleased.
    static CommunityJoinOpenInfo* create(int communityType, std::uint64_t targetCUID, int disableButtons = 0)
    {
        auto* pInfo = new CommunityJoinOpenInfo();
        pInfo->m_communityType = communityType;
        pInfo->m_targetCUID = targetCUID;
        pInfo->m_disableButtons = disableButtons;
        return engine::finishCreate(pInfo, true);
    }

    int m_communityType = kCommunityType_None;
    std::uint64_t m_targetCUID = 0;
    // Kept alive while the popup may still call back on its behalf; may be empty.
    engine::RefPtr<engine::Ref> m_pCloseTarget;
    CloseCallback m_closeCallback;
    int m_disableButtons = 0;

protected:
    CommunityJoinOpenInfo() = default;
    ~CommunityJoinOpenInfo() override = default;
};

} // namespace jqv
