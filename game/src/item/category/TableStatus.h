#pragma once

#include <cstdint>

namespace jqv::item::category {

enum TableStatus : std::uint32_t { Loading = 0, Failed = 1, Ready = 2 };

} // namespace jqv::item::category
