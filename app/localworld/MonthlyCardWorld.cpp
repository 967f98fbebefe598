/*
 * Answers the web request for monthly cards with a JSON document built once, when the world is set
 * up: the API server is registered under its path prefix, and the answer is set for a path below
 * it.
 */
#include "localworld/MonthlyCardWorld.h"

#include "base/json11/Json.h"

namespace vardel::localworld {

namespace {

using json11::Json;

Json cards()
{
    // The description states these figures in words, so they change together: 300 is
    // purchase_reward, and 30 for 30 days is point_per_day and period_day.
    const Json card = Json::object{{"id", MonthlyCardWorld::kCardId},
                                   {"name", "Monthly stone card"},
                                   {"description", MonthlyCardWorld::kCardDescription},
                                   {"display_currency", "NT$"},
                                   {"display_price", "150"},
                                   {"period_day", 30},
                                   {"point_per_day", 30},
                                   {"purchase_reward", 300},
                                   {"google_product_id", "jqv.monthly.stones"},
                                   {"apple_product_id", "jqv.monthly.stones"}};
    return Json::object{{"rebate_card_products", Json::array{card}}};
}

} // namespace

void MonthlyCardWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addApiServer("rebate_card", "/rebate_card/");
    world.web().answer("/rebate_card/rebate_card", testkit::HttpAnswer::json(cards().dump()));
}

} // namespace vardel::localworld
