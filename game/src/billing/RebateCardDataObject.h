#pragma once

#include <string>

namespace jqv::billing {

// One monthly (rebate) card as the game web API describes it; each member comes from the JSON key of
// the same name.
struct RebateCardDataObject {
    std::string appleProductId;
    std::string description;
    std::string displayCurrency;
    std::string displayPrice;
    std::string googleProductId;
    int id = 0;
    std::string name;
    int periodDay = 0;
    int pointPerDay = 0;
    int purchaseReward = 0;
};

} // namespace jqv::billing
