#pragma once

namespace jqv {

// The outcomes a card purchase could report; each has its text of "shop_text".
enum MonthlyCardBuyResultCode : int {
    kMonthlyCardBuy_MaybeSucceeded = 0,
    kMonthlyCardBuy_MaybeFailure = 1,
    kMonthlyCardBuy_MaybeCancel = 2,
    kMonthlyCardBuy_ChargeSucceeded = 3,
    kMonthlyCardBuy_ChargeFailed = 4,
    kMonthlyCardBuy_NotCharged = 5,
    kMonthlyCardBuy_AlreadyProceeded = 6,
};

} // namespace jqv
