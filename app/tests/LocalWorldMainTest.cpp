#include "ProgramRun.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(LocalWorldProgram, TheHelpListsEveryOption)
{
    const apptest::ProgramRun help = apptest::runProgram(VARDEL_LOCAL_WORLD_PROGRAM, {"--help"});

    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--assets", "--patch-delay", "--deferred-delay", "--new-account", "--help"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
}

// Options it cannot use end it with a line that names them, the usage and 2; folders it cannot write
// to end it with the reason and 1, before it serves anything.
TEST(LocalWorldProgram, RefusesWhatItCannotUseWithAClearLine)
{
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "vardel_local_world: --bogus: unknown option or missing value"},
        {{"--bogus", "5"}, 2, "vardel_local_world: --bogus 5: unknown option or bad value"},
        {{"--assets"}, 2, "vardel_local_world: --assets: unknown option or missing value"},
        {{"--deferred-delay", "abc"},
         2,
         "vardel_local_world: --deferred-delay abc: unknown option or bad value"},
        {{"--patch-delay", "-5"}, 2, "vardel_local_world: --patch-delay -5: unknown option or bad value"},
        {{"--new-account", "maybe"},
         2,
         "vardel_local_world: --new-account maybe: unknown option or bad value"},
        {{"--assets", "/proc/nope"},
         1,
         "vardel_local_world: cannot write the assets to /proc/nope: No such file or directory"},
    };
    for (const Case& c : cases) {
        const apptest::ProgramRun refused = apptest::runProgram(VARDEL_LOCAL_WORLD_PROGRAM, c.arguments);

        EXPECT_EQ(refused.exitCode, c.exitCode) << c.firstLine;
        EXPECT_EQ(refused.error.rfind(c.firstLine, 0), 0u) << refused.error;
        EXPECT_EQ(refused.output, "") << c.firstLine;
    }
}

// A file of the assets that cannot be written is told with the real reason and the file.
TEST(LocalWorldProgram, AnAssetsFileThatCannotBeWrittenIsToldWithItsReason)
{
    testkit::TemporaryDirectory assets{"vardel-assets"};
    std::filesystem::create_directories(assets.path() + "/filelist.txt");

    const apptest::ProgramRun refused =
        apptest::runProgram(VARDEL_LOCAL_WORLD_PROGRAM, {"--assets", assets.path()});

    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.error, "vardel_local_world: cannot write the assets to " + assets.path() +
                                 ": Is a directory (" + assets.path() + "/filelist.txt)\n");
    EXPECT_EQ(refused.output, "");
}

} // namespace
