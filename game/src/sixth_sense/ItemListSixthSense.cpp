/*
 * Forwards each call to the UI settings, so no level is cached here.
 */
#include "sixth_sense/ItemListSixthSense.h"

#include "sixth_sense/ui/ui_common.h"

namespace jqv::sixth_sense {

std::uint32_t ItemListSixthSense::getMaxLevel() const
{
    return ui_common::getMaxLevel();
}

} // namespace jqv::sixth_sense
