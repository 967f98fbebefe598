/*
 * A plain value for the item part of a reward, used by the icon to choose and fill an item
 * picture.
 */
#pragma once

#include "quest/port/ItemModelPort.h"

namespace GmClProto {
class t_AdvertisedApplicationRewardItemIconInfo;
}

namespace jqv::sns {

// The item side of an invitation reward.
class AdvertisedApplicationRewardItemIconInfo {
public:
    AdvertisedApplicationRewardItemIconInfo() = default;
    // Explicit, so a protocol message never turns into this type unnoticed.
    explicit AdvertisedApplicationRewardItemIconInfo(
        const GmClProto::t_AdvertisedApplicationRewardItemIconInfo& info);

    ItemElementType elementType() const { return m_elementType; }
    int iconID() const { return m_iconID; }
    int rarity() const { return m_rarity; }
    int categoryID() const { return m_categoryID; }

    bool operator==(const AdvertisedApplicationRewardItemIconInfo& other) const;
    bool operator!=(const AdvertisedApplicationRewardItemIconInfo& other) const { return !(*this == other); }

private:
    ItemElementType m_elementType = ItemElementType::kNeutral;
    int m_iconID = 0;
    int m_rarity = 0;
    // The icon compares this with kSixthSenseCategoryID; the default 0 therefore leads to the
    // equipment picture.
    int m_categoryID = 0;
};

} // namespace jqv::sns
