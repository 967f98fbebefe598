#pragma once

namespace jqv::dds {

// The extent of one image; a side beyond the number of dimensions is 1.
struct Dimensions {
    int numDimensions = 1;
    int width = 1;
    int height = 1;
    int depth = 1;
};

// The extent at a mipmap level: every side halved once per level, rounded down, never below 1.
Dimensions ModifySizeForMipmap(Dimensions dimensions, int level);

} // namespace jqv::dds
