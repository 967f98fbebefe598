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
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A whole session as a player plays it: the real program, started on the local world with every part
// of app/session/ in name order as one input script. Each part has its table of the procedures the
// game server must receive while it plays, and each of its shots a small golden picture in
// app/tests/golden/session/ (a shot seen one pixel in eight each way). VARDEL_UPDATE_GOLDEN=1 in the
// environment writes the pictures of the run as the goldens instead.
namespace {

struct Procedure {
    const char* name;
    std::uint32_t id;
};

struct SessionPart {
    const char* file;
    // In the order the game server must receive them; others may come between.
    std::vector<Procedure> sent;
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
constexpr Procedure kQuestAccept{"C_GMCL_TW_QUEST_ACCEPT_REQ", 0x1d2b029c};
constexpr Procedure kQuestReady{"C_GMCL_QUEST_READY", 0x1acb9ad4};
constexpr Procedure kBoutLoaded{"C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE", 0x6992ea37};
constexpr Procedure kUseSkill{"C_GMCL_BATTLE_USE_SKILL_REQ", 0xd6d29a83};
constexpr Procedure kBoutPlayedOut{"C_GMCL_BATTLE_PLAY_EVENT_END", 0xcc669dab};

const std::vector<SessionPart>& sessionParts()
{
    static const std::vector<SessionPart> parts = {
        {"10-login.txt", {kAccountLogin, kCharacterCreate, kCharacterLogin, kWarpFinish}},
        {"20-field.txt", {kCharacterMove, kTalk, kDialogueAnswer}},
        {"30-quest.txt",
         {kQuestSources, kBoardOpenState, kQuestAccept, kBoardOpenState, kWarpFinish, kQuestReady}},
        {"40-battle.txt",
         {kBoutLoaded, kWarpFinish, kUseSkill, kBoutPlayedOut, kWarpFinish, kCharacterMove, kTalk,
          kDialogueAnswer}},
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
    const std::string input = run.writeFile("session.txt", script.text);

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
    // The run logs from Debug up, where a port's default would tell it answered.
    EXPECT_FALSE(linesWith(session.error, "][Debug]").empty());
    EXPECT_EQ(testkit::notWiredLines(linesWith(session.error, "")), std::vector<std::string>());
    EXPECT_EQ(linesWith(session.error, "Assert failed"), std::vector<std::string>());
    // No error on the whole way, from the title on a first run on an empty data folder.
    EXPECT_EQ(linesWith(session.error, "][Error]"), std::vector<std::string>());
    for (const std::string& shot : script.shots) {
        EXPECT_TRUE(apptest::matchesSessionGolden(run.path() + "/" + shot,
                                                  testkit::sourcePath("app/tests/golden/session/" + shot)));
    }
}

} // namespace
