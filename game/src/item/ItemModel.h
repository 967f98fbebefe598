#pragma once

#include <cstdint>

namespace jqv {

// One appearance model of an item.
struct ItemModel {
    std::int32_t siteID = 0;
    std::int32_t shapeID = 0;
};

} // namespace jqv
