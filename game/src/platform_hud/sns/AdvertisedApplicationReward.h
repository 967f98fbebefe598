#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIconInfo.h"

#include <memory>
#include <vector>

namespace GmClProto {
class t_AdvertisedApplicationRewardInfo;
}

namespace jqv::sns {

// The invitations the player made and the rewards the server ties to invitation counts, as the
// server last pushed them. Main thread only.
class AdvertisedApplicationReward {
public:
    using UpdateDelegate = event::Delegate<void()>;
    using UpdateEvent = event::Event<UpdateDelegate>;

    // Makes the instance when there is none.
    static void initialize();
    // Made on first use.
    static AdvertisedApplicationReward* getInstance();
    static void terminate();

    AdvertisedApplicationReward() = default;
    AdvertisedApplicationReward(const AdvertisedApplicationReward&) = delete;
    AdvertisedApplicationReward& operator=(const AdvertisedApplicationReward&) = delete;

    // Replaces the whole state and emits the update event.
    void receiveAdvertisedRewardUpdate(const GmClProto::t_AdvertisedApplicationRewardInfo& info);

    const std::vector<AdvertisedApplicationRewardIconInfo>& getRewardIconInfos() const
    {
        return m_rewardIconInfos;
    }
    const AdvertisedApplicationRewardIconInfo& getPickupRewardIconInfo() const
    {
        return m_pickupRewardIconInfo;
    }
    int getAdvertisedCount() const { return m_advertisedCount; }
    int getMaxAdvertisedRewardCount() const { return m_maxAdvertisedRewardCount; }
    // The maximum less the count, not below 0.
    int getRemainAdvertisedRewardCount() const;
    bool isAllRewardAcquired() const { return m_advertisedCount >= m_maxAdvertisedRewardCount; }

    UpdateEvent updateEvent{m_update};

private:
    static std::unique_ptr<AdvertisedApplicationReward> s_pInstance;

    UpdateDelegate m_update;
    int m_advertisedCount = 0;
    int m_maxAdvertisedRewardCount = 0;
    std::vector<AdvertisedApplicationRewardIconInfo> m_rewardIconInfos;
    AdvertisedApplicationRewardIconInfo m_pickupRewardIconInfo;
};

} // namespace jqv::sns
