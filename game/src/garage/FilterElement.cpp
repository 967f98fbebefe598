/*
 * Keeps an item only when its element number equals the one given at construction.
 */
#include "garage/FilterElement.h"

#include "garage/GarageListValues.h"

namespace jqv::garage {

bool FilterElement::keeps(const GarageListValues& values) const
{
    return values.element == m_element;
}

} // namespace jqv::garage
