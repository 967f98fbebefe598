#include "ProgramRun.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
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
        return apptest::runProgram(VARDEL_PROGRAM, withFolders(std::move(arguments)));
    }

    apptest::ProgramRun runUntil(std::vector<std::string> arguments, const std::string& cue, int signal) const
    {
        return apptest::runProgramUntil(VARDEL_PROGRAM, withFolders(std::move(arguments)), cue, signal);
    }

    std::vector<std::string> withFolders(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.end(),
                         {"--data", m_folder.path() + "/data", "--tmp", m_folder.path() + "/tmp"});
        // The test's own --assets, later, wins.
        arguments.insert(arguments.begin(), {"--assets", apptest::writeBarePackage(m_package)});
        return arguments;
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

// Without an input script the first line tells at once that the screens wait for taps; every log line
// carries the number of frames drawn before it, from 0 before the first.
TEST_F(ProgramTest, WithoutInputItTellsTheTapsAreAwaitedAndEveryLogLineCarriesItsFrame)
{
    const apptest::ProgramRun frames = run({"--frames", "3", "--fast"});

    EXPECT_EQ(frames.exitCode, 0);
    const std::vector<std::string> lines = linesOf(frames.error);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(),
              "vardel: without --input nothing taps the screen: the host selector and the title "
              "wait for taps that only an input script (--input FILE) gives");
    EXPECT_EQ(lines[1].rfind("[frame 0] ", 0), 0u) << lines[1];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("[frame ", 0), 0u) << lines[i];
    }
}

// A signal stops the run cleanly in the middle of a script step: it says so, not that the frames ran
// out, and the program ends by the signal, as an interrupted or terminated program does.
TEST_F(ProgramTest, ASignalMidScriptSaysSoAndEndsTheProgramByTheSignal)
{
    struct Case {
        int signal;
        std::string line;
    };
    const Case cases[] = {
        {SIGINT, "vardel: interrupted (SIGINT)\n"},
        {SIGTERM, "vardel: terminated (SIGTERM)\n"},
    };
    const std::string script = m_folder.writeFile("long.txt", "wait 3600s\n");
    for (const Case& c : cases) {
        const apptest::ProgramRun stopped = runUntil({"--fast", "--input", script}, "[frame 0] ", c.signal);

        EXPECT_EQ(stopped.signal, c.signal) << c.line;
        EXPECT_NE(stopped.error.find(c.line), std::string::npos) << stopped.error;
        EXPECT_EQ(stopped.error.find("the frames ran out"), std::string::npos) << stopped.error;
        EXPECT_EQ(stopped.error.find("without --input"), std::string::npos) << stopped.error;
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
