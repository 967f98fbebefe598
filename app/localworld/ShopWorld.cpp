/*
 * Answers the purchase service's product query with a fixed JSON body and, in the same handler,
 * readies the shared PaymentPoints for the payment that follows.
 */
#include "localworld/ShopWorld.h"

#include "base/json11/Json.h"

#include <string>

namespace vardel::localworld {

namespace {

using json11::Json;

Json products()
{
    const Json product = Json::object{{"price", 3000},
                                      {"point", ShopWorld::kProductPoints},
                                      {"id", ShopWorld::kProductId},
                                      {"name", std::to_string(ShopWorld::kProductPoints) + " stones"}};
    return Json::object{{"products", Json::array{product}},
                        {"monthly_usage", Json::object{{"price", 0}, {"last_at", "0"}}}};
}

} // namespace

void ShopWorld::serve(testkit::LocalLoginWorld& world, const std::shared_ptr<PaymentPoints>& pPoints)
{
    world.addApiServer("in_app_purchase", "/in_app_purchase/");
    // The handler holds its own copy of the shared pointer, so PaymentPoints outlives serve's
    // caller; it must not be null, and each query calls expectPayment again before answering.
    world.web().answerWith("/in_app_purchase/get_products", [pPoints](const testkit::HttpRecordedRequest&) {
        pPoints->expectPayment(kProductPoints);
        return testkit::HttpAnswer::json(products().dump());
    });
}

} // namespace vardel::localworld
