/*
 * Turns the web API's card answer into card objects, reading each field on its own so that one bad
 * value does not cost the whole card. The caller's list is replaced only after the text has
 * parsed.
 */
#include "billing/RebateCardListText.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "billing/BillingLimits.h"
#include "billing/JsonNumber.h"

namespace jqv::billing {

namespace {

std::string text(const json11::Json& card, const char* key)
{
    return json::getJsonStringValueOrDefault(card[key], std::string());
}

RebateCardDataObject cardOf(const json11::Json& card)
{
    RebateCardDataObject data;
    data.appleProductId = text(card, "apple_product_id");
    data.description = text(card, "description");
    data.displayCurrency = text(card, "display_currency");
    data.displayPrice = text(card, "display_price");
    data.googleProductId = text(card, "google_product_id");
    data.id = JsonNumber::toInt(card["id"], 0);
    data.name = text(card, "name");
    data.periodDay = JsonNumber::toInt(card["period_day"], 0);
    data.pointPerDay = JsonNumber::toInt(card["point_per_day"], 0);
    data.purchaseReward = JsonNumber::toInt(card["purchase_reward"], 0);
    return data;
}

} // namespace

bool RebateCardListText::parse(const std::string& text, std::vector<RebateCardDataObject>& cards)
{
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    // Only a syntax error stops here. Valid JSON without the array, such as {}, goes on and leaves
    // the list empty.
    if (!error.empty()) {
        return false;
    }
    cards.clear();
    const json11::Json::array& products = json["rebate_card_products"].array_items();
    for (const json11::Json& product : products) {
        // The list was cleared above and grows by one per pass, so the equality test cannot be
        // jumped over.
        if (cards.size() == kMaxRebateCards) {
            log::push(log::InAppPurchase, log::Warning, "rebate_card: %zu cards beyond %zu ignored",
                      products.size() - kMaxRebateCards, kMaxRebateCards);
            break;
        }
        cards.push_back(cardOf(product));
    }
    return true;
}

} // namespace jqv::billing
