#pragma once

#include "shop/monthly_card/MonthlyCardProduct.h"

#include <vector>

namespace jqv {

// The cards the page can show: result 0 with at least one card, 1 otherwise.
struct MonthlyCardGetListResult {
    unsigned result = 1;
    std::vector<MonthlyCardProduct> products;
};

} // namespace jqv
