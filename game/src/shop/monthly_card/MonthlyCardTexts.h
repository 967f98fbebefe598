#pragma once

#include <string>

namespace jqv {

// The monthly card's texts of the "shop_text" table, the two formats filled through the checked
// formatter: a format of another shape is logged once and shown with the number in place.
class MonthlyCardTexts {
public:
    static constexpr const char* kTable = "shop_text";

    static std::string text(const char* key);
    // "monthly_card.login_redeem" with the remaining days as text.
    static std::string loginRedeem(int remainingDays);
    // "monthly_card.remaining_days_format" with the remaining days as an integer.
    static std::string remainingDays(int remainingDays);
};

} // namespace jqv
