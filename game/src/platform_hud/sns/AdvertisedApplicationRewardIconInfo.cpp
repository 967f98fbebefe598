/*
 * Copies a reward out of the server's message and compares two such copies.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardIconInfo.h"

#include "protocol/shop_gift_avatar.h"

namespace jqv::sns {

AdvertisedApplicationRewardIconInfo::AdvertisedApplicationRewardIconInfo(
    const GmClProto::t_AdvertisedApplicationRewardIconInfo& info)
    : m_gem(info.iGem), m_money(info.iMoney), m_giftIconID(info.giftIconID),
      m_rewardItemIconInfo(info.tRewardItemIconInfo), m_advertisedCount(info.iAdvertisedCount)
{
}

bool AdvertisedApplicationRewardIconInfo::operator==(const AdvertisedApplicationRewardIconInfo& other) const
{
    // AdvertisedApplicationRewardIcon::updateInfo skips the rebuild when this is true, so a new
    // field that affects the picture must be compared here as well.
    return m_gem == other.m_gem && m_money == other.m_money && m_giftIconID == other.m_giftIconID &&
           m_rewardItemIconInfo == other.m_rewardItemIconInfo && m_advertisedCount == other.m_advertisedCount;
}

} // namespace jqv::sns
