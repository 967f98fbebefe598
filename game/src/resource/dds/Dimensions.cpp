#include "resource/dds/Dimensions.h"

#include <algorithm>

namespace jqv::dds {

namespace {

int halve(int side, int level)
{
    // Beyond 31 halvings every positive side is 1; shifting further is undefined.
    const int shift = std::min(level, 31);
    return std::max(side >> shift, 1);
}

} // namespace

Dimensions ModifySizeForMipmap(Dimensions dimensions, int level)
{
    if (level <= 0) {
        return dimensions;
    }
    dimensions.width = halve(dimensions.width, level);
    dimensions.height = halve(dimensions.height, level);
    dimensions.depth = halve(dimensions.depth, level);
    return dimensions;
}

} // namespace jqv::dds
