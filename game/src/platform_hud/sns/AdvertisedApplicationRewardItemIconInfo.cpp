/*
 * Copies the item part of a reward out of the server's message and compares two such copies.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardItemIconInfo.h"

#include "protocol/shop_gift_avatar.h"

namespace jqv::sns {

AdvertisedApplicationRewardItemIconInfo::AdvertisedApplicationRewardItemIconInfo(
    const GmClProto::t_AdvertisedApplicationRewardItemIconInfo& info)
    : m_elementType(FeaturePorts::get<ItemModelPort>().toElementType(info.element.value)),
      m_iconID(info.iIconID), m_rarity(info.iRarity), m_categoryID(info.iCategory)
{
}

bool AdvertisedApplicationRewardItemIconInfo::operator==(
    const AdvertisedApplicationRewardItemIconInfo& other) const
{
    return m_elementType == other.m_elementType && m_iconID == other.m_iconID && m_rarity == other.m_rarity &&
           m_categoryID == other.m_categoryID;
}

} // namespace jqv::sns
