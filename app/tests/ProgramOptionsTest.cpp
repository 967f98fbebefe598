/*
 * Checks how ProgramOptions::parse turns the words of a command line into options, and what it
 * refuses. The words come without the program's name; parse fills the options object it is handed
 * and returns true, or returns false and leaves a message in the error string. Most tests compare
 * the fields after one accepted call, while the refusals look at the result and the message. The
 * help text is searched for the phrases a user relies on.
 */
#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vardel::ProgramOptions;

// Each value differs from the others (10 frames, background at 3, foreground at 6, trim at 4), so
// one stored in another's field fails here. The screenshot and input script options have tests of
// their own; --input could not join this list, as it is refused beside --text-input.
TEST(ProgramOptions, ReadsEveryOption)
{
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::parse({"--frames",
                                       "10",
                                       "--uri",
                                       "vardel://open?a=1",
                                       "--background-at",
                                       "3",
                                       "--foreground-at",
                                       "6",
                                       "--trim-memory-at",
                                       "4",
                                       "--assets",
                                       "a",
                                       "--data",
                                       "d",
                                       "--tmp",
                                       "t",
                                       "--fast",
                                       "--host-entry",
                                       "http://127.0.0.1:1/h",
                                       "--text-input",
                                       "answers.txt",
                                       "--no-text-input",
                                       "--log-level",
                                       "debug"},
                                      options, error));

    EXPECT_EQ(options.frames, 10u);
    EXPECT_EQ(options.launchUri, "vardel://open?a=1");
    EXPECT_EQ(options.backgroundAt, 3u);
    EXPECT_EQ(options.foregroundAt, 6u);
    EXPECT_EQ(options.trimMemoryAt, 4u);
    EXPECT_EQ(options.assetsDirectory, "a");
    EXPECT_EQ(options.dataDirectory, "d");
    EXPECT_EQ(options.temporaryDirectory, "t");
    // A flag takes no value: the word after --fast must still be read as the option --host-entry.
    EXPECT_TRUE(options.fast);
    EXPECT_EQ(options.hostEntryUrl, "http://127.0.0.1:1/h");
    EXPECT_EQ(options.textInputFile, "answers.txt");
    EXPECT_TRUE(options.noTextInput);
    EXPECT_EQ(options.logLevel, "debug");
}

TEST(ProgramOptions, TheHelpListsTheTextInputModes)
{
    const std::string usage = ProgramOptions::usage();
    EXPECT_NE(usage.find("--text-input FILE"), std::string::npos);
    EXPECT_NE(usage.find("--no-text-input"), std::string::npos);
    EXPECT_NE(usage.find("on a terminal a dialog reads one line"), std::string::npos);
}

TEST(ProgramOptions, AnInputScriptAnswersTheDialogsItself)
{
    ProgramOptions options;
    std::string error;
    // Read before parse, which replaces the default of 3600 with 90.
    EXPECT_EQ(options.inputWaitFrames, 3600u);
    ASSERT_TRUE(ProgramOptions::parse({"--input", "play.txt", "--input-wait", "90"}, options, error))
        << error;
    EXPECT_EQ(options.inputFile, "play.txt");
    EXPECT_EQ(options.inputWaitFrames, 90u);
    EXPECT_NE(std::string(ProgramOptions::usage()).find("--input FILE"), std::string::npos);

    for (const char* textOption : {"--text-input", "--no-text-input"}) {
        std::vector<std::string> arguments{"--input", "play.txt", textOption};
        // The file name is needed so that --text-input is refused for standing beside --input and
        // not for its missing value. The std::string makes this compare the text; two plain
        // pointers would compare addresses.
        if (textOption == std::string("--text-input")) {
            arguments.emplace_back("answers.txt");
        }
        EXPECT_FALSE(ProgramOptions::parse(arguments, options, error)) << textOption;
        EXPECT_EQ(
            error,
            "--input answers the text input dialogs itself: leave out --text-input and --no-text-input");
    }
}

// The first colon ends the frame number and the rest is the file, colons included:
// 120:/tmp/a:b.png is frame 120 and /tmp/a:b.png. Repeated options add up in the order given.
TEST(ProgramOptions, ScreenshotsNameTheirFrameAndFileAndRepeat)
{
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::parse({"--screenshot", "1:start.png", "--screenshot", "120:/tmp/a:b.png"},
                                      options, error));
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 1u);
    EXPECT_EQ(options.screenshots[0].file, "start.png");
    EXPECT_EQ(options.screenshots[1].frame, 120u);
    EXPECT_EQ(options.screenshots[1].file, "/tmp/a:b.png");
}

TEST(ProgramOptions, WithoutOptionsRunsUntilStopped)
{
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::parse({}, options, error));
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.backgroundAt);
    EXPECT_FALSE(options.fast);
    // The data folder has a default, unlike the host entry, which stays empty until given.
    EXPECT_FALSE(options.dataDirectory.empty());
    EXPECT_TRUE(options.hostEntryUrl.empty());
    EXPECT_TRUE(options.screenshots.empty());
}

TEST(ProgramOptions, RefusesWhatItCannotUse)
{
    // Frames of a screenshot count from 1, so 0 is refused; a number must be the whole word, so 2x
    // is too; log levels are matched by case, debug passing where Debug fails.
    const std::vector<std::vector<std::string>> bad{
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--background-at", "2x"},
        {"--colour", "red"},
        {"stray"},
        {"--screenshot", "0:a.png"},
        {"--screenshot", "a.png"},
        {"--screenshot", "3:"},
        {"--screenshot", "x:a.png"},
        {"--input-wait", "0"},
        {"--log-level", "loud"},
        {"--log-level", "Debug"},
    };
    for (const auto& arguments : bad) {
        // Fresh for each case, so an earlier message cannot pass for this one's.
        ProgramOptions options;
        std::string error;
        EXPECT_FALSE(ProgramOptions::parse(arguments, options, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
