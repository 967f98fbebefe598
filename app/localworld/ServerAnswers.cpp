#include "localworld/ServerAnswers.h"

#include "chat/Group.h"
#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"

#include <algorithm>
#include <string>

namespace vardel::localworld {

namespace {

// The services the host entry names, each below its own path of the web server.
const char* const kServices[] = {
    "chat", "friend",  "clan",    "mercenary",        "job", "character", "party",
    "item", "account", "ranking", "push_notification"};

// One answer a question of the chat's poll: no message and no update in any of its rooms yet.
testkit::HttpAnswer chatAnswer(const testkit::HttpRecordedRequest& request)
{
    constexpr std::size_t kFieldName = 2;
    std::string error;
    const json11::Json questions = json11::Json::parse(
        jqv::webapi::UrlDecode(request.body.size() > kFieldName ? request.body.substr(kFieldName) : ""),
        error);
    std::string items;
    for (const json11::Json& question : questions.array_items()) {
        const std::string answer = question["x"].string_value() == "u" ? R"(["0"])" : "[]";
        items += (items.empty() ? "" : ",") + std::string(R"({"status":200,"body":)") + answer + "}";
    }
    return testkit::HttpAnswer::json("[" + items + "]");
}

// Every member asked for is a hunter online now.
testkit::HttpAnswer groupMembersAnswer(const testkit::HttpRecordedRequest& request)
{
    const std::string cuids = jqv::webapi::UrlDecode(testkit::formValue(request.body, "cuids"));
    std::string items;
    std::size_t start = 0;
    while (start < cuids.size()) {
        const std::size_t comma = std::min(cuids.find(',', start), cuids.size());
        items += (items.empty() ? "" : ",") + std::string(R"({"status":200,"cuid":")") +
                 cuids.substr(start, comma - start) +
                 R"(","body":{"lastlogintime":1,"lastlogouttime":0,"name":"Hunter"}})";
        start = comma + 1;
    }
    return testkit::HttpAnswer::json("[" + items + "]");
}

// The world number of the world's host, as its host entry lists it.
constexpr int kWorldNumber = 1;

// The world an account plays in: the world's host for the account the registration gives, so that a
// player coming back with a kept account token goes on to the account login; any other is unknown.
testkit::HttpAnswer worldNumberAnswer(const testkit::HttpRecordedRequest& request)
{
    const bool known =
        testkit::formValue(request.body, "account_token") == testkit::LocalLoginWorld::kAccountToken;
    return testkit::HttpAnswer::json(
        json11::Json(
            json11::Json::object{{"result", known ? 1 : 0}, {"world_number", known ? kWorldNumber : 0}})
            .dump());
}

// The news page the account login shows while the patch comes down.
constexpr const char* kNewsPage = R"html(<!DOCTYPE html>
<html><head><title>News</title></head>
<body>
<h1>Vardel news</h1>
<h2>The meadow is open</h2>
<p>Hunters are welcome on the meadow: Keeper Ardo hands out the first quest, and Warden Hale keeps the road.</p>
<h2>A sword for every hunter</h2>
<p>The gacha of the week holds the hunter's sword. Draw once for 300 stones.</p>
<h2>Maintenance</h2>
<p>No maintenance is planned.</p>
</body></html>
)html";

} // namespace

void serveWebServices(testkit::LocalLoginWorld& world)
{
    for (const char* service : kServices) {
        world.addApiServer(service, std::string("/") + service + "/");
    }
    world.web().answerWith("/auth/get_world_number", worldNumberAnswer);
    world.web().answer(
        "/item/category",
        testkit::HttpAnswer::json(
            R"([{"id":10001,"attributes":["weapon","equipable"],"caption":"Swords"},)"
            R"({"id":10002,"attributes":[],"caption":"Shields"},)"
            R"({"id":10003,"attributes":["weapon","fusion_material_grow"],"caption":"Grow stones"},)"
            R"({"id":20001,"attributes":[],"caption":"Potions"}])"));
    // The desktop has no push notices.
    world.web().answer("/push_notification/get_config/android",
                       testkit::HttpAnswer::json(R"({"enabled":false,"project_no":""})"));
    for (int character :
         {testkit::LocalLoginWorld::kFirstCharacter, testkit::LocalLoginWorld::kSecondCharacter}) {
        world.web().answerWith("/chat/" + std::to_string(character), chatAnswer);
        world.web().answerWith("/chat/group_member_list/" + std::to_string(character), groupMembersAnswer);
    }
    world.web().answerWith("/chat/" + std::to_string(jqv::chat::kWorldChannelID), chatAnswer);
    testkit::HttpAnswer news;
    news.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
    news.body = kNewsPage;
    world.web().answer("/web/news", news);
}

} // namespace vardel::localworld
