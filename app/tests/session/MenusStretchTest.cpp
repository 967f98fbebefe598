// The menus stretch of the whole session's input script, played by the desktop program against the
// local world after a short login. Its pictures are compared with the goldens in app/tests/golden/session;
// run with VARDEL_UPDATE_GOLDEN=1 to write them again.
#include "../ProgramRun.h"
#include "../SessionGolden.h"
#include "LocalWorldSetup.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The login of a character that exists: the world's host chosen, the title's tap, the publisher
// login's consent and button and the account login's start; the world logs the first character in
// and warps it to the field.
constexpr const char* kLogin =
    "wait-scene HostSelector\ntap \"Meadow\"\nwait-scene Title\nwait 4s\ntap 360,640\n"
    "wait-scene QueldaPlatform\nwait 2s\ntap \"checkBoxOff\"\ntap \"queldaButton\"\n"
    "wait-scene AccountLogIn\ntap \"StartButton\"\nwait-scene GameField\n";

// The web requests each step of the stretch sends, in order, after the field is entered.
const std::vector<std::string> kStretchRequests = {
    // The community list asks for the character's friends.
    "GET /friend/list?",
    // The home menu's character detail asks for the character's record and its overall ranking.
    "GET /community/char_detail?",
    "GET /ranking/overall/summary?",
    // The stone shop, past its age check, asks for the stones on sale.
    "GET /in_app_purchase/get_products?",
};

// The game server procedures each step sends, in order, after the field is entered.
const std::vector<std::uint32_t> kStretchProcedures = {
    // The gift box asks for its first page.
    Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ,
    // Its gifts received at once, and the page read again.
    Ids::FUNCTION_ID_C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ,
    Ids::FUNCTION_ID_C_GMCL_GIFT_PAGE_REQ,
};

// The pictures the stretch takes, by the name its `shot` lines give.
const std::vector<std::string> kShots = {"community.png",     "home.png",      "gift-box.png",
                                         "gift-received.png", "shop-menu.png", "shop-age-check.png",
                                         "shop-stones.png"};

// The stretch's lines with every `shot` writing into the directory.
std::string withShotsIn(const std::string& script, const std::string& directory)
{
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        const std::string shot = "shot ";
        out += line.rfind(shot, 0) == 0 ? shot + directory + "/" + line.substr(shot.size()) : line;
        out += "\n";
    }
    return out;
}

// The login and the stretch played by the built program on the local world served here, as
// scripts/play runs them, every severity logged.
class MenusStretchTest : public ::testing::Test {
protected:
    apptest::ProgramRun play(testkit::LocalLoginWorld& world, const std::string& stretch)
    {
        vardel::localworld::writePackage(m_assets.path(), world.hostEntryUrl());
        vardel::localworld::serve(world, vardel::localworld::Settings());
        std::filesystem::create_directories(m_data.path() + "/cache");
        const std::string script = m_temporary.path() + "/session.txt";
        std::ofstream(script) << kLogin << withShotsIn(stretch, m_shots.path());
        // The gacha shows its sale period in local time; the goldens hold it in UTC.
        setenv("TZ", "UTC", 1);
        return apptest::runProgram(VARDEL_PROGRAM,
                                   {"--assets", m_assets.path(), "--data", m_data.path(), "--tmp",
                                    m_temporary.path(), "--host-entry", world.hostEntryUrl(), "--input",
                                    script, "--log-level", "console"});
    }

    // The log lines from the field's entry on.
    static std::vector<std::string> linesOnTheField(const std::string& log)
    {
        std::istringstream in(log);
        std::vector<std::string> lines;
        bool onTheField = false;
        for (std::string line; std::getline(in, line);) {
            onTheField = onTheField || line.find("send warp finish response") != std::string::npos;
            if (onTheField) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    testkit::TemporaryDirectory m_assets{"vardel-menus-assets"};
    testkit::TemporaryDirectory m_data{"vardel-menus-data"};
    testkit::TemporaryDirectory m_temporary{"vardel-menus-tmp"};
    testkit::TemporaryDirectory m_shots{"vardel-menus-shots"};
};

TEST_F(MenusStretchTest, EveryMenuOpensOverTheLocalWorldWithItsRequestsInOrderAndItsPicture)
{
    testkit::LocalLoginWorld world;
    const std::string stretch = apptest::contentsOf(testkit::sourcePath("app/tests/session/menus.txt"));
    ASSERT_FALSE(stretch.empty());

    const apptest::ProgramRun run = play(world, stretch);
    ASSERT_EQ(run.exitCode, 0) << run.error.substr(run.error.size() > 4000 ? run.error.size() - 4000 : 0);

    const std::vector<testkit::HttpRecordedRequest> requests = world.web().requests();
    auto next = requests.begin();
    for (const std::string& expected : kStretchRequests) {
        next = std::find_if(next, requests.end(), [&expected](const testkit::HttpRecordedRequest& request) {
            return (request.method + " " + request.target).rfind(expected, 0) == 0;
        });
        ASSERT_NE(next, requests.end()) << expected;
        ++next;
    }
    std::vector<std::uint32_t> sent;
    for (const std::string& procedure : world.game().receivedGameProcedures()) {
        sent.push_back(testkit::GameProcedureReader(procedure).procedureId());
    }
    auto nextSent = std::find(sent.begin(), sent.end(), Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response);
    for (const std::uint32_t expected : kStretchProcedures) {
        nextSent = std::find(nextSent, sent.end(), expected);
        ASSERT_NE(nextSent, sent.end()) << std::hex << expected;
        ++nextSent;
    }
    const std::vector<std::string> field = linesOnTheField(run.error);
    ASSERT_FALSE(field.empty());
    EXPECT_EQ(testkit::notWiredLines(field), std::vector<std::string>());
    for (const std::string& line : field) {
        EXPECT_EQ(line.find("][Error]"), std::string::npos) << line;
        EXPECT_EQ(line.find("Assert failed"), std::string::npos) << line;
    }
    for (const std::string& shot : kShots) {
        EXPECT_TRUE(apptest::matchesSessionGolden(m_shots.path() + "/" + shot,
                                                  testkit::sourcePath("app/tests/golden/session/" + shot)));
    }
}

} // namespace
