#include "ProgramRun.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class ProgramTest : public ::testing::Test {
protected:
    apptest::ProgramRun run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.end(),
                         {"--data", m_folder.path() + "/data", "--tmp", m_folder.path() + "/tmp"});
        // The test's own --assets, later, wins.
        arguments.insert(arguments.begin(), {"--assets", apptest::writeBarePackage(m_package)});
        return apptest::runProgram(VARDEL_PROGRAM, arguments);
    }

    testkit::TemporaryDirectory m_folder{"vardel-program"};
    testkit::TemporaryDirectory m_package{"vardel-package"};
};

TEST_F(ProgramTest, BothHelpOptionsPrintTheUsage)
{
    for (const char* option : {"-h", "--help"}) {
        const apptest::ProgramRun help = run({option});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_EQ(help.output.rfind("usage: vardel [options]\n", 0), 0u) << option;
        EXPECT_NE(help.output.find("-h, --help"), std::string::npos) << option;
    }
}

// Every log line carries the number of frames drawn before it, from 0 before the first.
TEST_F(ProgramTest, EveryLogLineCarriesItsFrame)
{
    const apptest::ProgramRun frames = run({"--frames", "3", "--fast"});

    EXPECT_EQ(frames.exitCode, 0);
    const std::vector<std::string> lines = linesOf(frames.error);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("[frame 0] ", 0), 0u) << lines.front();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("[frame ", 0), 0u) << line;
    }
}

// A screenshot that cannot be written is told with its reason before the first frame, and the run fails.
TEST_F(ProgramTest, AScreenshotFileThatCannotBeWrittenIsToldBeforeTheRun)
{
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {m_folder.path() + "/missing/shot.png",
         "the directory " + m_folder.path() + "/missing does not exist"},
        {m_folder.path(), "it is a directory"},
    };
    for (const Case& c : cases) {
        const apptest::ProgramRun shot = run({"--frames", "3", "--fast", "--screenshot", "2:" + c.file});

        EXPECT_EQ(shot.exitCode, 1) << c.file;
        EXPECT_EQ(shot.error, "vardel: cannot write " + c.file + ": " + c.reason + "\n");
    }
}

// An assets directory that is not there, or holds no package, is told before the game starts, and the
// run fails.
TEST_F(ProgramTest, AnAssetsDirectoryThatIsNotThereIsToldBeforeTheRun)
{
    struct Case {
        std::string directory;
        std::string reason;
    };
    const Case cases[] = {
        {m_folder.path() + "/missing", "it does not exist"},
        {m_folder.writeFile("plain-file", "x"), "it is not a directory"},
        {m_folder.path(), "it holds no package (no filelist.txt)"},
    };
    for (const Case& c : cases) {
        const apptest::ProgramRun assets = run({"--frames", "3", "--fast", "--assets", c.directory});

        EXPECT_EQ(assets.exitCode, 1) << c.directory;
        EXPECT_EQ(assets.error,
                  "vardel: cannot read the assets directory " + c.directory + ": " + c.reason + "\n");
    }
}

// A host entry that is no web address ends the run at once with a line that says so.
TEST_F(ProgramTest, AHostEntryThatIsNoWebAddressIsToldAndFailsTheRun)
{
    for (const char* url : {"hello", "ftp://127.0.0.1/hostentry"}) {
        const apptest::ProgramRun entry = run({"--frames", "3", "--fast", "--host-entry", url});

        EXPECT_EQ(entry.exitCode, 1) << url;
        EXPECT_NE(
            entry.error.find(std::string("vardel: --host-entry ") + url + ": not an http or https URL\n"),
            std::string::npos)
            << entry.error;
    }
}

} // namespace
