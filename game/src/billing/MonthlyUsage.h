#pragma once

#include <cstdint>

namespace jqv::billing {

// The month's spending as the product list answer reports it; nothing in this edition reads it.
struct MonthlyUsage {
    int price = 0;
    // Seconds, from a decimal text saturated into 32 bits.
    std::int32_t lastAt = 0;
};

} // namespace jqv::billing
