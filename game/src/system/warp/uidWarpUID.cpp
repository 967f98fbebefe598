/*
 * Writes a warp identifier as readable text, high word first.
 */
#include "system/warp/uidWarpUID.h"

namespace jqv::warp {

std::string uidWarpUID::toString() const
{
    return "WarpUID{ high: " + std::to_string(high) + ", low: " + std::to_string(low) + " }";
}

} // namespace jqv::warp
