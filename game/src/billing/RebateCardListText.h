#pragma once

#include "billing/RebateCardDataObject.h"

#include <string>
#include <vector>

namespace jqv::billing {

// The "rebate_card" answer of the game web API.
class RebateCardListText {
public:
    // True with the cards of "rebate_card_products" (a missing array counts as empty; at most
    // kMaxRebateCards) when the text is JSON; false, leaving `cards` alone, when it is not. Strings
    // that are missing or of another type read "", integers 0.
    static bool parse(const std::string& text, std::vector<RebateCardDataObject>& cards);
};

} // namespace jqv::billing
