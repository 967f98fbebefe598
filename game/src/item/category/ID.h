#pragma once

#include <cstdint>

namespace jqv::item::category {

// An item category number; 0 is the invalid category.
using ID = std::uint32_t;

} // namespace jqv::item::category
