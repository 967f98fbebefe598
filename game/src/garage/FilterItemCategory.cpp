/*
 * Looks the item's category up in the filter's list; the search is linear, and an empty list keeps
 * nothing.
 */
#include "garage/FilterItemCategory.h"

#include "garage/GarageListValues.h"

#include <algorithm>

namespace jqv::garage {

bool FilterItemCategory::keeps(const GarageListValues& values) const
{
    return std::find(m_categories.begin(), m_categories.end(),
                     static_cast<item::category::ID>(values.category)) != m_categories.end();
}

} // namespace jqv::garage
