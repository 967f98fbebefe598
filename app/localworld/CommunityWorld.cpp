/*
 * Answers the community's web requests for a character with a single friend. `serve` registers the
 * answers on the login world's web: the friend list and the character detail are built anew for
 * each request, while the equipment and accepted quest answers are fixed text. Both built answers
 * take their look from `hunterLookRecord`, which turns `hunterLook` into JSON, so the friend looks
 * the same in the list and in the popup. No state is kept between requests.
 */
#include "localworld/CommunityWorld.h"

#include "localworld/AvatarPictures.h"
#include "localworld/EquipmentWorld.h"

#include "base/json11/Json.h"

#include <chrono>
#include <string>

namespace vardel::localworld {

namespace {

using json11::Json;

// Whole seconds since the epoch, the fraction cut off. They are returned as a double because
// json11 takes numbers as int or double, and a 64-bit count would convert to either.
double nowSeconds()
{
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// The own friend list: one friend, logged in since a minute ago, a fighter of level 12.
Json friendList(int owner)
{
    // The clock is read once so that both times below keep their distance: with now at 1000, the
    // login is at 940 and the last logout at 880, before it.
    const double now = nowSeconds();
    // The level 12 and the power 900 are written out again in `friendDetail`, under other keys;
    // change them in both places.
    const Json friendRecord = Json::object{{"cuid", std::to_string(CommunityWorld::kFriend)},
                                           {"name", CommunityWorld::kFriendName},
                                           {"jobid", EquipmentWorld::kFighterJob},
                                           {"joblevel", 12},
                                           {"overallpower", 900},
                                           {"logintime", now - 60},
                                           {"logouttime", now - 120},
                                           {"quest", Json::array{}},
                                           {"favorite_friend", 0},
                                           {"appearinfo", CommunityWorld::hunterLookRecord()}};
    return Json::object{
        {"header", Json::object{{"result", 1}, {"cuid", std::to_string(owner)}}},
        {"ownerinfo", Json::object{{"cuid", std::to_string(owner)}, {"name", "Hunter"}}},
        {"list", Json::object{{"header", Json::object{{"listmax", 50}}},
                              {"body", Json::array{Json::object{
                                           {"unique", Json::object{{"friendship", 1}, {"partysize", 1}}},
                                           {"base", friendRecord}}}}}}};
}

// Rin's community record as the character sees it: a friend, not a favourite, in no party, clan or
// quest, with the same job, level, power and look as in the friend list. Its hit rate counts from the
// plain hit of 1000, as the detail reads it.
std::string friendDetail(int owner)
{
    // With the plain hit at 1000, 1040 stands for 40 above it.
    const Json status = Json::object{{"overall", 900},  {"hp", 320},      {"atk", 85},      {"def", 60},
                                     {"hit", 1040},     {"avoid", 30},    {"critical", 12}, {"magic_atk", 25},
                                     {"magic_def", 35}, {"fire_atk", 10}, {"water_atk", 0}, {"wind_atk", 5},
                                     {"earth_atk", 0},  {"light_atk", 0}, {"dark_atk", 0}};
    // Not const, since the look's fields are merged in below.
    Json::object detail =
        Json::object{{"cuid", std::to_string(CommunityWorld::kFriend)},
                     {"level", 12},
                     {"job", EquipmentWorld::kFighterJob},
                     {"name", CommunityWorld::kFriendName},
                     {"hunterrank", 3},
                     {"rank", 0},
                     {"profile", "Out hunting wolves."},
                     {"system_number", 1},
                     {"playercode", 303303303},
                     {"party", Json::object{{"skill", ""}, {"leader_cuid", "0"}, {"uid", "0"}, {"size", 0}}},
                     {"status", status}};
    // Copied rather than bound by reference: the record is a temporary, and its items would be
    // gone after this statement.
    const Json::object look = CommunityWorld::hunterLookRecord().object_items();
    // The look's fields lie beside the others here, not under "appearinfo" as in the list.
    // Inserting keeps a key that is already there, so a look field named like one above would be
    // dropped silently.
    detail.insert(look.begin(), look.end());
    return Json(Json::object{
                    {"header", Json::object{{"target", std::to_string(CommunityWorld::kFriend)},
                                            {"owner", std::to_string(owner)}}},
                    {"body", Json::object{{"detail", detail},
                                          {"extra", Json::object{{"clan_name", ""},
                                                                 {"friend", Json::object{{"favorite", 0}}},
                                                                 {"quest", Json::array{}}}}}}})
        .dump();
}

} // namespace

testkit::CharacterLook CommunityWorld::hunterLook()
{
    testkit::CharacterLook look;
    // The motion table in the data tables lists its character under this same constant.
    look.motionObject = kCharacterMotionObject;
    // One part number serves body, hair and eyes; the sex and scale stay as `CharacterLook` sets
    // them.
    look.body = look.hair = look.eye = kCharacterPartNumber;
    return look;
}

Json CommunityWorld::hunterLookRecord()
{
    const testkit::CharacterLook look = hunterLook();
    return Json::object{{"sex", look.sex},   {"motionObjectName", look.motionObject},
                        {"body", look.body}, {"hair", look.hair},
                        {"eye", look.eye},   {"scale", static_cast<double>(look.scale)}};
}

testkit::HttpAnswer CommunityWorld::characterDetail(const testkit::HttpRecordedRequest& request)
{
    // The query is what follows the '?': "/community/char_detail?target=303" leaves "target=303".
    // Without a '?', `find` gives npos, adding 1 wraps to 0, and the whole target is searched. The
    // id is compared as text, so only exactly "303" matches.
    const bool aboutTheFriend = testkit::formValue(request.target.substr(request.target.find('?') + 1),
                                                   "target") == std::to_string(kFriend);
    return testkit::HttpAnswer::json(aboutTheFriend ? friendDetail(testkit::LocalLoginWorld::kFirstCharacter)
                                                    : testkit::LocalLoginWorld::characterDetail(request));
}

void CommunityWorld::serve(testkit::LocalLoginWorld& world)
{
    // Built inside the handler so that the login stays a minute before each request, however long
    // the world has been running.
    world.web().answerWith("/friend/list", [](const testkit::HttpRecordedRequest&) {
        return testkit::HttpAnswer::json(friendList(testkit::LocalLoginWorld::kFirstCharacter).dump());
    });
    world.web().answerWith("/community/char_detail", characterDetail);
    // The friend's weapon and armour: neither is equipped.
    world.web().answer("/item/" + std::to_string(kFriend),
                       testkit::HttpAnswer::json(R"([{"status":200,"body":[]},{"status":200,"body":[]}])"));
    // The quests the character's friends have accepted, asked for by the quest chapter list: the friend
    // is in no quest.
    world.web().answer("/community/accepted_quest_list/" +
                           std::to_string(testkit::LocalLoginWorld::kFirstCharacter) + "/",
                       testkit::HttpAnswer::json("[]"));
}

} // namespace vardel::localworld
