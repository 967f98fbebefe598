#include "localworld/CommunityWorld.h"

#include "common/json11/Json.h"

#include <chrono>
#include <string>

namespace vardel::localworld {

namespace {

using json11::Json;

double nowSeconds()
{
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// The own friend list: one friend, logged in since a minute ago, a fighter of level 12.
Json friendList(int owner)
{
    const double now = nowSeconds();
    const Json friendRecord = Json::object{{"cuid", std::to_string(CommunityWorld::kFriend)},
                                           {"name", CommunityWorld::kFriendName},
                                           {"jobid", 3},
                                           {"joblevel", 12},
                                           {"overallpower", 900},
                                           {"logintime", now - 60},
                                           {"logouttime", now - 120},
                                           {"quest", Json::array{}},
                                           {"favorite_friend", 0}};
    return Json::object{
        {"header", Json::object{{"result", 1}, {"cuid", std::to_string(owner)}}},
        {"ownerinfo", Json::object{{"cuid", std::to_string(owner)}, {"name", "Hunter"}}},
        {"list", Json::object{{"header", Json::object{{"listmax", 50}}},
                              {"body", Json::array{Json::object{
                                           {"unique", Json::object{{"friendship", 1}, {"partysize", 1}}},
                                           {"base", friendRecord}}}}}}};
}

// The ranking's last update, 2026-01-01 (UTC): a fixed time keeps the home menu's picture the same.
constexpr double kRankingUpdated = 1767225600;

// A ranking's summary for the home menu: the character that logged in, first of this week's one.
Json rankingSummary(int owner)
{
    const Json hunter = Json::object{{"base", Json::object{{"cuid", std::to_string(owner)},
                                                           {"name", "Hunter"},
                                                           {"partyuid", "0"},
                                                           {"joblevel", 1}}}};
    return Json::object{
        {"page", 0},
        {"duration", "week"},
        {"updated", kRankingUpdated},
        {"ranking",
         Json::array{Json::object{
             {"rank", 1}, {"score", 100}, {"summary_type", ""}, {"score_kind", ""}, {"char", hunter}}}}};
}

} // namespace

void CommunityWorld::serve(testkit::LocalLoginWorld& world)
{
    world.web().answerWith("/friend/list", [](const testkit::HttpRecordedRequest&) {
        return testkit::HttpAnswer::json(friendList(testkit::LocalLoginWorld::kFirstCharacter).dump());
    });
    world.web().answerWith("/ranking/overall/summary", [](const testkit::HttpRecordedRequest&) {
        return testkit::HttpAnswer::json(rankingSummary(testkit::LocalLoginWorld::kFirstCharacter).dump());
    });
}

} // namespace vardel::localworld
