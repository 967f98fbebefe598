#pragma once

#include <cstdint>

// The shop's scripted purchases: the store's unconsumed purchase, the web API's card list and the game
// procedures of the hand-over.
namespace shopscript {

constexpr std::uint32_t kHookId = 0x206e0ddf;
constexpr std::uint32_t kPointUpdateAfterPurchaseId = 0x7a6ed188;
constexpr const char* kPending =
    R"({"orderId":"GPA.1","productId":"jqv.point.300","developerPayload":"","purchaseToken":"tok-secret"})";
constexpr const char* kCards = R"({"rebate_card_products":[
    {"id":101,"name":"Bronze","display_currency":"NT$","display_price":"150"},
    {"id":102,"name":"Silver","display_currency":"NT$","display_price":"300"},
    {"id":103,"name":"Gold","display_currency":"NT$","display_price":"600"}]})";
constexpr const char* kProducts = R"({"products":[{"price":3000,"point":300,"id":"jqv.point.300",
    "name":"300 stones"}], "monthly_usage":{"price":0,"last_at":"0"}})";

} // namespace shopscript
