#pragma once

#include <cstdint>

namespace jqv {

// The items held in the inventory against its capacity.
struct InventoryCount {
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

} // namespace jqv
