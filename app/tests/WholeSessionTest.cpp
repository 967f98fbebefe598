#include "LocalWorldSetup.h"
#include "ProgramRun.h"
#include "SessionGolden.h"

#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A whole session as a player plays it: the real program, started on the local world with every part
// of app/session/ in name order as one input script. Each part has its table of the procedures the
// game server must receive and the web requests the web server must get while it plays, and each of
// its shots a small golden picture in app/tests/golden/session/ (a shot seen one pixel in eight each
// way). VARDEL_UPDATE_GOLDEN=1 in the environment writes the pictures of the run as the goldens instead.
namespace {

struct Procedure {
    const char* name;
    std::uint32_t id;
};

struct SessionPart {
    const char* file;
    // In the order the game server must receive them; others may come between.
    std::vector<Procedure> sent;
    // The starts of the web requests ("METHOD /path?"), in the order the web server must get them;
    // others may come between.
    std::vector<const char*> requested = {};
};

constexpr Procedure kAccountLogin{"C_GMCL_TW_ACCOUNT_LOGIN_REQ", 0x98edd89c};
constexpr Procedure kCharacterCreate{"C_GMCL_CHAR_CREATE_REQ", 0x1e6bde29};
constexpr Procedure kCharacterLogin{"C_GMCL_CHAR_LOGIN_REQ", 0x24f8b2ea};
constexpr Procedure kWarpFinish{"S_GMCL_WARP_FINISH_Response", 0x217e2502};
constexpr Procedure kCharacterMove{"C_GMCL_CHAR_MOVE_REQ", 0x7d8ff367};
constexpr Procedure kTalk{"C_GMCL_CHAR_TALK_REQ", 0x53393da6};
constexpr Procedure kDialogueAnswer{"S_GMCL_WINDOW_OPEN_Response", 0xfc68dee3};
constexpr Procedure kQuestSources{"C_GMCL_QUEST_SRC_SET", 0x1db46367};
constexpr Procedure kBoardOpenState{"C_GMCL_CHANGE_OBJECT_STATE_REQ", 0x1ec76ca1};
constexpr Procedure kGachaList{"C_GMCL_GACHA_LIST_REQ", 0xe0242846};
constexpr Procedure kGachaDraw{"C_GMCL_TW_GACHA_BUY_REQ", 0x2fba2225};
constexpr Procedure kGiftPage{"C_GMCL_GIFT_PAGE_REQ", 0x7dbd3ec3};
constexpr Procedure kAllGiftsReceived{"C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ", 0x5c9bec77};
constexpr Procedure kPaymentPointUpdate{"C_GMCL_TW_PAYMENT_POINT_UPDATE", 0x86007d2b};
constexpr Procedure kChatSend{"C_GMCL_CHAT_SEND_REQ", 0x6f355631};
constexpr Procedure kHomeOpenState = kBoardOpenState;
constexpr Procedure kSixthSenseStatus{"C_GMCL_GET_SIXTH_SENSE_STATUS", 0x8d4c7d8b};
constexpr Procedure kSixthSenseSources{"C_GMCL_GET_AVAILABLE_SIXTH_SENSES", 0x91bde2a9};
constexpr Procedure kGarageSnapshot{"C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT", 0xfb6e718e};
constexpr Procedure kGarageSnapshotDone{"C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT", 0xe783d9af};
constexpr Procedure kDeposit{"C_GMCL_MOVE_TO_GARAGE", 0x52c88363};
constexpr Procedure kTakeOut{"C_GMCL_MOVE_FROM_GARAGE", 0xdfc89435};
constexpr Procedure kStoreSet{"C_GMCL_STORE_SET_IN_FAVORITES", 0xbcc1b08f};
constexpr Procedure kEquipSet{"C_GMCL_EQUIP_SET_IN_FAVORITES", 0x2edbb1a9};
constexpr Procedure kWeaponOrder{"C_GMCL_STORE_WEAPON_ORDER", 0x1513f1d0};
constexpr Procedure kEquipSixthSense{"C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES", 0x637f3b0a};
constexpr Procedure kEquipDuelSixthSense = kEquipSixthSense;
constexpr Procedure kDuelSet{"C_GMCL_STORE_PVP_EQUIPMENTS", 0x8d040013};
constexpr Procedure kFusionEstimate{"C_GMCL_ESTIMATE_FUSION_RESULT", 0x1fc586eb};
constexpr Procedure kFusion{"C_GMCL_FUSION", 0xef8e3043};
constexpr Procedure kFusionWriteBack{"C_GMCL_WRITEBACK_FUSION_RESULT", 0xb6e0a907};
constexpr Procedure kQuestAccept{"C_GMCL_TW_QUEST_ACCEPT_REQ", 0x1d2b029c};
constexpr Procedure kQuestReady{"C_GMCL_QUEST_READY", 0x1acb9ad4};
constexpr Procedure kBoutLoaded{"C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE", 0x6992ea37};
constexpr Procedure kUseSkill{"C_GMCL_BATTLE_USE_SKILL_REQ", 0xd6d29a83};
constexpr Procedure kBoutPlayedOut{"C_GMCL_BATTLE_PLAY_EVENT_END", 0xcc669dab};
constexpr Procedure kLevelChangeShown{"S_GMCL_CHAR_LEVEL_MODIFY_Response", 0x32aa5cd9};
constexpr Procedure kQuestNextState{"C_GMCL_QUEST_NEXT_STATE_REQ", 0x111cd41c};
constexpr Procedure kCommunityOpenState = kBoardOpenState;
constexpr Procedure kFriendAdd{"C_GMCL_FRIEND_ADD_REQ", 0x3533fc6d};
constexpr Procedure kFriendDelete{"C_GMCL_FRIEND_DELETE_REQ", 0x9152fd13};
constexpr Procedure kSkillDetail{"C_GMCL_SKILL_DETAIL_REQ", 0x67681e3b};

const std::vector<SessionPart>& sessionParts()
{
    static const std::vector<SessionPart> parts = {
        {"10-login.txt", {kAccountLogin, kCharacterCreate, kCharacterLogin, kWarpFinish}},
        {"20-field.txt", {kCharacterMove, kTalk, kDialogueAnswer}},
        // The chapter list asks which quests the character's friends have accepted; the accept, the
        // quest's field and its ready notice follow.
        {"30-quest.txt",
         {kQuestSources, kBoardOpenState, kQuestAccept, kBoardOpenState, kWarpFinish, kQuestReady},
         {"GET /community/accepted_quest_list/101/"}},
        // The first bout: loaded, the sword's exclusive skill, played out. The second bout: loaded, the
        // herb flask's and then the sword's command skill, each plate asking for its skill's detail,
        // played out; then the warp back to the field, where the level the two bouts' experience
        // reached is shown and the quest's result is moved on from, the warp out of the quest's field,
        // and the keeper again.
        {"40-battle.txt",
         {kBoutLoaded, kWarpFinish, kUseSkill, kBoutPlayedOut, kBoutLoaded, kSkillDetail, kUseSkill,
          kSkillDetail, kUseSkill, kBoutPlayedOut, kWarpFinish, kLevelChangeShown, kQuestNextState,
          kWarpFinish, kCharacterMove, kTalk, kDialogueAnswer}},
        // The home menu marks the character busy and asks for the payment points and its sixth senses;
        // the first detail (the held slot's) counts its item in the garage, the later one finds the
        // garage counted; leaving the screen commits the change; the list's automatic pick options, closed
        // unchanged, send nothing; closing the home menu clears the mark.
        {"50-equipment.txt",
         {kHomeOpenState, kPaymentPointUpdate, kSixthSenseStatus, kSixthSenseSources, kGarageSnapshot,
          kGarageSnapshotDone, kStoreSet, kEquipSet, kWeaponOrder, kEquipSixthSense, kEquipDuelSixthSense,
          kDuelSet, kHomeOpenState}},
        // The home menu as before (the garage's count of the sword is held since the first detail); the
        // grow fusion's estimate, the fusion and its write-back; leaving the screen with nothing changed
        // sends nothing.
        {"55-fusion.txt",
         {kHomeOpenState, kPaymentPointUpdate, kFusionEstimate, kFusion, kFusionWriteBack, kHomeOpenState}},
        // The community list asks for the friends, the home menu's character detail for the character's
        // record and its overall ranking, the stone shop past its age check for the stones on sale; the
        // gift box for its first page, and again after its gifts are received at once.
        {"60-menus.txt",
         {kGiftPage, kAllGiftsReceived, kGiftPage},
         {"GET /friend/list?", "GET /community/char_detail?", "GET /ranking/overall/summary?",
          "GET /in_app_purchase/get_products?"}},
        // The home menu's character detail asks for the character's record and its overall ranking;
        // then the gacha list, the draw, the gift box's page, its gifts received and the page read again.
        {"70-gacha.txt",
         {kGachaList, kGachaDraw, kGiftPage, kAllGiftsReceived, kGiftPage},
         {"GET /community/char_detail?", "GET /ranking/overall/summary?"}},
        // The main menu under the shop reads the points; the stone shop reads its products, and after
        // the publisher's payment the points are read again.
        {"72-shop.txt", {kPaymentPointUpdate, kPaymentPointUpdate}, {"GET /in_app_purchase/get_products?"}},
        {"75-chat.txt", {kChatSend, kChatSend}},
        // The community list marks the character busy while it is open and asks for the friends; the popup
        // asks for the friend's record.
        {"77-community.txt",
         {kCommunityOpenState, kCommunityOpenState},
         {"GET /friend/list?", "GET /community/char_detail?"}},
        // The community list marks the character busy while it is open and asks for the friends, then
        // for the area's characters; the popup asks for Sora's record and equipment, and sends the
        // friend request and then the friendship's removal.
        {"78-field-popup.txt",
         {kCommunityOpenState, kFriendAdd, kFriendDelete, kCommunityOpenState},
         {"GET /friend/list?", "GET /community/area/char_list?", "GET /community/char_detail?",
          "POST /item/404"}},
        // The home menu as before; in the whole session the garage's copy is in step since the equipment
        // part's detail counted in it, so the garage's menu opens the deposit and the take-out at once,
        // each sending its move (the grown sword's second question sends nothing).
        {"80-garage.txt", {kHomeOpenState, kPaymentPointUpdate, kDeposit, kTakeOut, kHomeOpenState}},
        // The home menu as before; the sixth senses' sources are held since the first opening, and
        // leaving the screen sends only the sixth senses of both regions, the duel set being unchanged.
        {"85-sixth-sense.txt",
         {kHomeOpenState, kPaymentPointUpdate, kEquipSixthSense, kEquipDuelSixthSense, kHomeOpenState}},
        {"90-relogin.txt", {kTalk, kAccountLogin, kCharacterLogin, kWarpFinish}},
    };
    return parts;
}

std::string sessionDirectory()
{
    return testkit::sourcePath("app/session");
}

std::vector<std::string> partFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(sessionDirectory())) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Script {
    std::string text;
    // The shots' file names, in the order they are taken.
    std::vector<std::string> shots;
};

// Every part in name order as one script, its shots written into `shotDirectory`.
Script sessionScript(const std::string& shotDirectory)
{
    Script script;
    for (const std::string& file : partFiles()) {
        std::istringstream lines(apptest::contentsOf(sessionDirectory() + "/" + file));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("shot ", 0) == 0) {
                const std::string name = line.substr(line.find_last_of(' ') + 1);
                script.shots.push_back(name);
                line.erase(line.find_last_of(' ') + 1).append(shotDirectory).append("/").append(name);
            }
            script.text += line + "\n";
        }
    }
    return script;
}

std::vector<std::string> linesWith(const std::string& text, const std::string& what)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(what) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(WholeSessionTest, EveryPartOfTheSessionHasItsTableOfProcedures)
{
    std::vector<std::string> tabled;
    for (const SessionPart& part : sessionParts()) {
        tabled.emplace_back(part.file);
    }
    EXPECT_EQ(partFiles(), tabled);
}

TEST(WholeSessionTest, APlayerPlaysTheSessionAgainstTheLocalWorld)
{
    testkit::TemporaryDirectory assets{"vardel-session-assets"};
    testkit::TemporaryDirectory data{"vardel-session-data"};
    testkit::TemporaryDirectory run{"vardel-session-run"};
    testkit::LocalLoginWorld world;
    vardel::localworld::writePackage(assets.path(), world.hostEntryUrl());
    std::filesystem::create_directories(data.path() + "/cache");
    vardel::localworld::Settings settings;
    settings.newAccount = true;
    vardel::localworld::serve(world, settings);
    const Script script = sessionScript(run.path());
    // The gacha shows its sale period in local time; the goldens hold it in UTC.
    setenv("TZ", "UTC", 1);
    const std::string input = run.writeFile("session.txt", script.text);
    // Dates and the chat log's times are shown in local time; the goldens hold them in UTC.
    setenv("TZ", "UTC", 1);

    const apptest::ProgramRun session = apptest::runProgram(
        VARDEL_PROGRAM,
        {"--assets", assets.path(), "--data", data.path(), "--tmp", run.path() + "/tmp", "--host-entry",
         world.hostEntryUrl(), "--input", input, "--input-wait", "1200", "--log-level", "debug"});

    // The end of the log tells where the run stopped.
    constexpr std::size_t kLogEnd = 4000;
    ASSERT_EQ(session.exitCode, 0) << session.error.substr(
        session.error.size() > kLogEnd ? session.error.size() - kLogEnd : 0);
    std::vector<std::uint32_t> received;
    for (const std::string& procedure : world.game().receivedGameProcedures()) {
        received.push_back(testkit::GameProcedureReader(procedure).procedureId());
    }
    std::ostringstream receivedIds;
    for (const std::uint32_t id : received) {
        receivedIds << std::hex << " 0x" << id;
    }
    auto cursor = received.begin();
    for (const SessionPart& part : sessionParts()) {
        for (const Procedure& procedure : part.sent) {
            cursor = std::find(cursor, received.end(), procedure.id);
            ASSERT_NE(cursor, received.end()) << part.file << ": " << procedure.name
                                              << " was not received in order; received:" << receivedIds.str();
            ++cursor;
        }
    }
    const std::vector<testkit::HttpRecordedRequest> requests = world.web().requests();
    auto request = requests.begin();
    for (const SessionPart& part : sessionParts()) {
        for (const char* const expected : part.requested) {
            request =
                std::find_if(request, requests.end(), [&expected](const testkit::HttpRecordedRequest& got) {
                    return (got.method + " " + got.target).rfind(expected, 0) == 0;
                });
            ASSERT_NE(request, requests.end())
                << part.file << ": " << expected << " was not requested in order";
            ++request;
        }
    }
    // The run logs from Debug up, where a port's default would tell it answered.
    EXPECT_FALSE(linesWith(session.error, "][Debug]").empty());
    EXPECT_EQ(testkit::notWiredLines(linesWith(session.error, "")), std::vector<std::string>());
    EXPECT_EQ(linesWith(session.error, "Assert failed"), std::vector<std::string>());
    // No error on the whole way, from the title on a first run on an empty data folder.
    EXPECT_EQ(linesWith(session.error, "][Error]"), std::vector<std::string>());
    // The gift box tells of the one gift received after the menus and after the gacha in words that
    // read for any count.
    EXPECT_EQ(linesWith(session.error, "vardel: notice: Gifts received"),
              std::vector<std::string>(2, "vardel: notice: Gifts received: 1."));
    for (const std::string& shot : script.shots) {
        EXPECT_TRUE(apptest::matchesSessionGolden(run.path() + "/" + shot,
                                                  testkit::sourcePath("app/tests/golden/session/" + shot)));
    }
}

} // namespace
