#pragma once

#include <cstdint>

namespace jqv {

// A gacha and its place in the list, for sorting only.
struct DisplayOrder {
    std::int32_t gachaID = 0;
    std::int32_t displayOrder = 0;
};

} // namespace jqv
