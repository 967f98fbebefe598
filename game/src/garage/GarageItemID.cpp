#include "garage/GarageItemID.h"

#include "item/ShallowItemInfo.h"

namespace jqv::garage {

std::uint32_t hashItemKey(std::uint32_t itemID, std::uint32_t levelCapStep)
{
    constexpr std::uint32_t kGolden = 0x9E3779B9U;
    const std::uint32_t seed = itemID + kGolden;
    return seed ^ (levelCapStep + kGolden + (seed << 6U) + (seed >> 2U));
}

std::size_t GarageItemID::Hash::operator()(const GarageItemID& id) const
{
    return hashItemKey(id.getItemID().getValue(), id.getLevelCapStep());
}

GarageItemID GarageItemID::convert(const ShallowItemInfo& info)
{
    return GarageItemID(info.id, static_cast<std::uint32_t>(info.levelCapStep));
}

} // namespace jqv::garage
