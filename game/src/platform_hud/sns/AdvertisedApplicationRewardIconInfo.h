/*
 * A plain value that carries one reward from the protocol message to the icons, with no setters:
 * it changes by being assigned as a whole.
 */
#pragma once

#include "platform_hud/sns/AdvertisedApplicationRewardItemIconInfo.h"

namespace GmClProto {
// Declared only, so that users of this header do not pull in the protocol header.
class t_AdvertisedApplicationRewardIconInfo;
}

namespace jqv::sns {

// One invitation reward and the invitation count that earns it.
class AdvertisedApplicationRewardIconInfo {
public:
    AdvertisedApplicationRewardIconInfo() = default;
    explicit AdvertisedApplicationRewardIconInfo(
        const GmClProto::t_AdvertisedApplicationRewardIconInfo& info);

    int gem() const { return m_gem; }
    int money() const { return m_money; }
    int giftIconID() const { return m_giftIconID; }
    const AdvertisedApplicationRewardItemIconInfo& rewardItemIconInfo() const { return m_rewardItemIconInfo; }
    int advertisedCount() const { return m_advertisedCount; }

    bool operator==(const AdvertisedApplicationRewardIconInfo& other) const;
    bool operator!=(const AdvertisedApplicationRewardIconInfo& other) const { return !(*this == other); }

private:
    // The icon draws money or a gem only for amounts above 0, so these defaults select neither.
    int m_gem = 0;
    int m_money = 0;
    int m_giftIconID = 0;
    AdvertisedApplicationRewardItemIconInfo m_rewardItemIconInfo;
    int m_advertisedCount = 0;
};

} // namespace jqv::sns
