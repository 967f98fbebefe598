/*
 * Builds a garage key from an item summary's id and level-cap step.
 */
#include "garage/GarageItemID.h"

#include "item/ShallowItemInfo.h"

namespace jqv::garage {

GarageItemID GarageItemID::convert(const ShallowItemInfo& info)
{
    return GarageItemID(info.id, static_cast<std::uint32_t>(info.levelCapStep));
}

} // namespace jqv::garage
