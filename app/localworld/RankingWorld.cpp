/*
 * Answers the client's ranking requests from one fixed table of three hunters. RankingWorld::serve
 * binds a summary path and a list path for each ranking type to two shared handlers, which read
 * their choice from the request's query, pick rows from the table and wrap them as JSON through
 * record and ranking. The handlers don't look at the type in the path, so each ranking shows the
 * same hunters and scores.
 */
#include "localworld/RankingWorld.h"

#include "localworld/CommunityWorld.h"
#include "localworld/FieldPlayers.h"

#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"

#include <string>

namespace vardel::localworld {

namespace {

using json11::Json;

// The rankings' last update, 2026-01-01 (UTC): a fixed time keeps the home menu's picture the same.
constexpr double kUpdated = 1767225600;

// The rankings' types, as the ranking texts list them.
const char* const kTypes[] = {"overall",      "attack",   "defense",   "magicatk", "magicdef", "hp",
                              "criticalrate", "hitrate",  "avoidrate", "fireatk",  "wateratk", "windatk",
                              "earthatk",     "lightatk", "darkatk",   "pvp"};

struct Ranked {
    int rank;
    int cuid;
    const char* name;
    int score;
    // Which summary the hunter stands for.
    const char* summary;
};

// Kept in rank order, since both handlers walk the table from the top and send the rows unsorted.
const Ranked kHunters[] = {{1, CommunityWorld::kFriend, CommunityWorld::kFriendName, 900, "ranktop"},
                           {2, FieldPlayers::kSora, FieldPlayers::kSoraName, 650, "rookie"},
                           {3, testkit::LocalLoginWorld::kFirstCharacter, "Hunter", 100, "myself"}};

// The score goes out twice, as the ranking's score and as the hunter's overall power, so the two
// agree.
Json record(const Ranked& hunter)
{
    const Json base = Json::object{{"cuid", std::to_string(hunter.cuid)},
                                   {"name", hunter.name},
                                   {"partyuid", "0"},
                                   {"joblevel", 1},
                                   {"overallpower", hunter.score},
                                   {"appearinfo", CommunityWorld::hunterLookRecord()}};
    return Json::object{{"rank", hunter.rank},
                        {"score", hunter.score},
                        {"summary_type", hunter.summary},
                        {"score_kind", ""},
                        {"char", Json::object{{"base", base}}}};
}

// The page is 0 whatever page was asked for, and no records still give a whole object with an
// empty ranking.
Json ranking(const Json::array& records)
{
    return Json::object{{"page", 0}, {"duration", "week"}, {"updated", kUpdated}, {"ranking", records}};
}

// Decodes the value only once it is cut out, so that an escaped '&' inside it can't end it early;
// a target without '?' gives an empty string.
std::string query(const testkit::HttpRecordedRequest& request, const char* name)
{
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos
               ? std::string()
               : jqv::webapi::UrlDecode(testkit::formValue(request.target.substr(mark + 1), name));
}

// The summaries asked for, each by its hunter.
testkit::HttpAnswer summary(const testkit::HttpRecordedRequest& request)
{
    // Commas at both ends let whole words match: "ranktop,myself" becomes ",ranktop,myself,",
    // which holds ",myself," but not ",rookie,".
    const std::string types = "," + query(request, "types") + ",";
    Json::array records;
    for (const Ranked& hunter : kHunters) {
        if (types.find(std::string(",") + hunter.summary + ",") != std::string::npos) {
            records.push_back(record(hunter));
        }
    }
    return testkit::HttpAnswer::json(ranking(records).dump());
}

// The first page, around the character's rank too; a later page holds nobody.
testkit::HttpAnswer list(const testkit::HttpRecordedRequest& request)
{
    const std::string page = query(request, "page");
    Json::array records;
    // A request without a page reads as empty and gets no records.
    if (page == "myself" || page == "0") {
        for (const Ranked& hunter : kHunters) {
            records.push_back(record(hunter));
        }
    }
    return testkit::HttpAnswer::json(ranking(records).dump());
}

} // namespace

void RankingWorld::serve(testkit::LocalLoginWorld& world)
{
    for (const char* type : kTypes) {
        const std::string path = std::string("/ranking/") + type + "/";
        world.web().answerWith(path + "summary", summary);
        world.web().answerWith(path + "list", list);
    }
}

} // namespace vardel::localworld
