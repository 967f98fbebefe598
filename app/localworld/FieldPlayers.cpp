#include "localworld/FieldPlayers.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/CommunityWorld.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/Procedure.h"

#include "base/json11/Json.h"
#include "testing/peer/GameProcedureReader.h"

#include <string>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using json11::Json;

constexpr int kOwn = testkit::LocalLoginWorld::kFirstCharacter;
// On the grass right of the keeper, clear of the tiles the session taps.
constexpr float kSoraMapX = 336.0f;
constexpr float kSoraMapY = -49.0f;
constexpr int kFacingTheViewer = 180;
constexpr float kRunSpeed = 300.0f;
// The friend requests' result when done.
constexpr int kGranted = 1;
// 2026-01-01 (UTC).
constexpr double kLoggedIn = 1767225600;
constexpr int kSoraJob = EquipmentWorld::kFighterJob;
constexpr int kSoraLevel = 8;
constexpr int kSoraPower = 650;
constexpr const char* kSoraProfile = "Resting by the path.";

std::string soraAppearance(int areaUidLow)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_PLAYER_APPEAR, 1U, GmClProto::ObjectUID(0, FieldPlayers::kSora),
                     tavol::string(FieldPlayers::kSoraName), GmClProto::t_PlayerFieldNameInfo(),
                     GmClProto::name_prefix_t(), 0, kRunSpeed, GmClProto::t_ModelVolume(1, 1),
                     GmClProto::t_AreaUID(0, areaUidLow), GmClProto::t_MapPos(kSoraMapX, kSoraMapY),
                     kFacingTheViewer, GmClProto::e_AppearReason(GmClProto::e_AppearReason::SPAWN));
}

std::string soraShape()
{
    return testkit::characterShapeProcedure(0, FieldPlayers::kSora, CommunityWorld::hunterLook());
}

// Whether the procedure, as the client sent it, is the request `id` about Sora.
bool asksAboutSora(testkit::GameProcedureReader& reader, unsigned int id)
{
    if (reader.procedureId() != id) {
        return false;
    }
    const int cuidHigh = reader.i32();
    return cuidHigh == 0 && reader.i32() == FieldPlayers::kSora;
}

// One character of the area as the community lists it, logged in since a fixed time so that the list's
// pictures never change.
struct AreaMember {
    int cuid;
    const char* name;
    int job;
    int level;
    int power;
    const char* profile;

    Json row() const
    {
        return Json::object{{"base", Json::object{{"cuid", std::to_string(cuid)},
                                                  {"name", name},
                                                  {"jobid", job},
                                                  {"joblevel", level},
                                                  {"overallpower", power},
                                                  {"logintime", kLoggedIn},
                                                  {"logouttime", kLoggedIn - 60},
                                                  {"profile", profile},
                                                  {"quest", Json::array{}},
                                                  {"favorite_friend", 0},
                                                  {"appearinfo", CommunityWorld::hunterLookRecord()}}}};
    }
};

// The characters of the area: the character itself, which its list leaves out, and Sora.
std::string areaCharacters()
{
    const AreaMember own{kOwn, "Hunter", 1, 1, 100, ""};
    const AreaMember sora{FieldPlayers::kSora, FieldPlayers::kSoraName, kSoraJob, kSoraLevel, kSoraPower,
                          kSoraProfile};
    return Json(Json::object{{"body", Json::array{own.row(), sora.row()}}}).dump();
}

// Sora's community record as the character sees it: no friend, in no party, clan or quest, with the
// look the field shows. Its hit rate counts from the plain hit of 1000, as the detail reads it.
std::string soraDetail()
{
    const Json status = Json::object{
        {"overall", kSoraPower}, {"hp", 240},     {"atk", 64},       {"def", 48},       {"hit", 1030},
        {"avoid", 26},           {"critical", 8}, {"magic_atk", 40}, {"magic_def", 44}, {"fire_atk", 0},
        {"water_atk", 12},       {"wind_atk", 0}, {"earth_atk", 6},  {"light_atk", 0},  {"dark_atk", 0}};
    Json::object detail =
        Json::object{{"cuid", std::to_string(FieldPlayers::kSora)},
                     {"level", kSoraLevel},
                     {"job", kSoraJob},
                     {"name", FieldPlayers::kSoraName},
                     {"hunterrank", 2},
                     {"rank", 0},
                     {"profile", kSoraProfile},
                     {"system_number", 1},
                     {"playercode", 404404404},
                     {"party", Json::object{{"skill", ""}, {"leader_cuid", "0"}, {"uid", "0"}, {"size", 0}}},
                     {"status", status}};
    const Json::object look = CommunityWorld::hunterLookRecord().object_items();
    detail.insert(look.begin(), look.end());
    return Json(Json::object{{"header", Json::object{{"target", std::to_string(FieldPlayers::kSora)},
                                                     {"owner", std::to_string(kOwn)}}},
                             {"body", Json::object{{"detail", detail},
                                                   {"extra", Json::object{{"clan_name", ""},
                                                                          {"friend", nullptr},
                                                                          {"quest", Json::array{}}}}}}})
        .dump();
}

// Sora appears in the area after every warp; a friend request and a friendship's removal are granted.
void answerGame(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit, int areaUidLow)
{
    testkit::GameProcedureReader reader(unit.payload);
    if (reader.procedureId() == Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response) {
        peer.sendGameProcedure(soraAppearance(areaUidLow));
        peer.sendGameProcedure(soraShape());
    } else if (asksAboutSora(reader, Ids::FUNCTION_ID_C_GMCL_FRIEND_ADD_REQ)) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_FRIEND_ADD_REQ_Response, kGranted));
    } else if (asksAboutSora(reader, Ids::FUNCTION_ID_C_GMCL_FRIEND_DELETE_REQ)) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_FRIEND_DELETE_REQ_Response, kGranted));
    }
}

} // namespace

void FieldPlayers::serve(testkit::LocalLoginWorld& world)
{
    world.web().answer("/community/area/char_list", testkit::HttpAnswer::json(areaCharacters()));
    world.web().answerWith("/community/char_detail", [](const testkit::HttpRecordedRequest& request) {
        const bool aboutSora = testkit::formValue(request.target.substr(request.target.find('?') + 1),
                                                  "target") == std::to_string(kSora);
        return aboutSora ? testkit::HttpAnswer::json(soraDetail()) : CommunityWorld::characterDetail(request);
    });
    // Sora's weapon and armour: neither is equipped.
    world.web().answer("/item/" + std::to_string(kSora),
                       testkit::HttpAnswer::json(R"([{"status":200,"body":[]},{"status":200,"body":[]}])"));
    const testkit::LocalLoginWorld* pWorld = &world;
    world.addGameAnswers(
        testkit::answersOf([pWorld](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            answerGame(peer, unit, pWorld->areaUidLow());
        }));
}

} // namespace vardel::localworld
