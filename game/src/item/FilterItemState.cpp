/*
 * Tests one item record at a time against one or two of its fields, or against a value given to
 * the filter when it was built. A null record is rejected by each of these tests, so callers may
 * pass one without checking first.
 */
#include "item/FilterItemState.h"

#include "item/ShallowItemInfo.h"

#include <algorithm>

namespace jqv {

bool FilterUnGrowth::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && pInfo->level <= 1 && pInfo->exp == 0;
}

bool FilterAvailableForFusionTarget::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && pInfo->availableForFusionTarget;
}

bool FilterAvailableForPvP::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && pInfo->availableForPvp;
}

bool FilterUnProtected::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return pInfo && !pInfo->isProtected;
}

bool FilterJobEquip::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // The range check has to come before the shift, since shifting a 32-bit value by a negative
    // amount or by 32 or more is undefined.
    if (!pInfo || m_job < 0 || m_job >= 32) {
        return false;
    }
    // Job 3, for example, tests the bit 1 << 3 = 8, so a mask of 10 (8 + 2) matches and a mask of
    // 6 does not.
    return (pInfo->jobMask & (1U << static_cast<unsigned>(m_job))) != 0;
}

bool FilterItemCategory::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // An empty category list matches no item, because the search then returns end() at once.
    return pInfo &&
           std::find(m_categories.begin(), m_categories.end(), pInfo->category) != m_categories.end();
}

} // namespace jqv
