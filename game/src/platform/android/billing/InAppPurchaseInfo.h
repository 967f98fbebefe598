#pragma once

#include <string>

namespace jqv::billing {

// One store purchase as the shop sends it to the server: the purchase JSON as received, its
// standard Base64 form and the store's signature are the proof of payment, so none of them is
// ever logged.
struct InAppPurchaseInfo {
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string purchaseData;
    std::string purchaseDataBase64;
    std::string signature;
};

} // namespace jqv::billing
