#include "LocalWorldSetup.h"
#include "ProgramRun.h"

#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/login/LocalLoginWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The log line of the field's scene coming up.
constexpr const char* kFieldReached = "To:N3jqv22ReleaseScene_GameFieldE";

// The program as scripts/run runs it, on a local world of its own that starts anew, with the data
// folder given, playing the script of scripts/ until the field is reached; the program is then stopped.
apptest::ProgramRun playOnANewWorld(const std::string& script, const std::string& data,
                                    std::vector<std::string>& webRequests)
{
    testkit::TemporaryDirectory assets{"vardel-run-assets"};
    testkit::TemporaryDirectory temporary{"vardel-run-tmp"};
    testkit::LocalLoginWorld world;
    vardel::localworld::writePackage(assets.path(), world.hostEntryUrl());
    vardel::localworld::serve(world, vardel::localworld::Settings());
    apptest::ProgramRun run = apptest::runProgramUntil(
        VARDEL_PROGRAM,
        {"--assets", assets.path(), "--data", data, "--tmp", temporary.path(), "--host-entry",
         world.hostEntryUrl(), "--input", testkit::sourcePath(script)},
        kFieldReached, SIGTERM);
    webRequests = world.web().requestLines();
    return run;
}

// A player's second run, on the data folder of the first and a world started anew, is a returning
// player's, as on a phone: the maintenance check asks the world number of the kept account, and the
// returning player's taps, without the consent the data folder remembers, reach the field; neither
// run logs an error.
TEST(RunEntranceTest, AReturningPlayerReachesTheFieldOfANewWorldWithTheKeptData)
{
    testkit::TemporaryDirectory data{"vardel-run-data"};
    std::filesystem::create_directories(data.path() + "/cache");
    for (const char* script : {"scripts/run-entrance.txt", "scripts/run-return.txt"}) {
        std::vector<std::string> asked;
        const apptest::ProgramRun run = playOnANewWorld(script, data.path(), asked);

        // The end of the log tells where the run stopped.
        constexpr std::size_t kLogEnd = 4000;
        EXPECT_NE(run.error.find(kFieldReached), std::string::npos)
            << script << ": "
            << run.error.substr(run.error.size() > kLogEnd ? run.error.size() - kLogEnd : 0);
        EXPECT_EQ(run.signal, SIGTERM) << script;
        EXPECT_EQ(run.error.find("][Error]"), std::string::npos) << script;
        const bool askedWorld = std::any_of(asked.begin(), asked.end(), [](const std::string& request) {
            return request.rfind("POST /auth/get_world_number", 0) == 0;
        });
        EXPECT_EQ(askedWorld, std::string(script) == "scripts/run-return.txt") << script;
    }
}

} // namespace
