/*
 * Holds the single store of invitation counts and rewards, filled by server updates and read by
 * its listeners.
 */
#include "platform_hud/sns/AdvertisedApplicationReward.h"

#include "protocol/shop_gift_avatar.h"

#include <algorithm>

namespace jqv::sns {

std::unique_ptr<AdvertisedApplicationReward> AdvertisedApplicationReward::s_pInstance;

void AdvertisedApplicationReward::initialize()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<AdvertisedApplicationReward>();
    }
}

AdvertisedApplicationReward* AdvertisedApplicationReward::getInstance()
{
    initialize();
    return s_pInstance.get();
}

void AdvertisedApplicationReward::terminate()
{
    // Pointers taken from getInstance() dangle after this; the next getInstance() makes an empty
    // instance.
    s_pInstance.reset();
}

void AdvertisedApplicationReward::receiveAdvertisedRewardUpdate(
    const GmClProto::t_AdvertisedApplicationRewardInfo& info)
{
    m_rewardIconInfos.clear();
    m_advertisedCount = info.iAdvertisedCount;
    m_maxAdvertisedRewardCount = info.iMaxAdvertisedRewardCount;
    for (const auto& iconInfo : info.arrIconInfo.get()) {
        m_rewardIconInfos.emplace_back(iconInfo);
    }
    m_pickupRewardIconInfo = AdvertisedApplicationRewardIconInfo(info.pickupIconInfo);
    // Emitted last, so that listeners see the counts and both kinds of icon info already replaced.
    m_update();
}

int AdvertisedApplicationReward::getRemainAdvertisedRewardCount() const
{
    // Maximum 10 and count 7 leave 3; count 12 leaves 0 rather than -2.
    return std::max(0, m_maxAdvertisedRewardCount - m_advertisedCount);
}

} // namespace jqv::sns
