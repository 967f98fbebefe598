/*
 * Implements one filter per element, all through the shared helper isElement, which compares the
 * element number stored in the info with the enum value of the filter.
 */
#include "item/FilterElement.h"

#include "item/ShallowItemInfo.h"
#include "quest/port/ItemElementType.h"

namespace jqv {
namespace {

bool isElement(const std::shared_ptr<ShallowItemInfo>& pInfo, ItemElementType element)
{
    // The null test comes first, so a null info is rejected by all six filters. The match is
    // exact: a kFire item passes FilterElementFire and fails FilterElementWater.
    return pInfo && pInfo->element == static_cast<std::int32_t>(element);
}

} // namespace

bool FilterElementDark::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kDark);
}

bool FilterElementLight::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kLight);
}

bool FilterElementEarth::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kEarth);
}

bool FilterElementFire::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kFire);
}

bool FilterElementWater::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kWater);
}

bool FilterElementWind::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return isElement(pInfo, ItemElementType::kWind);
}

} // namespace jqv
