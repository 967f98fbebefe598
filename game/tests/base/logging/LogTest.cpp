/*
 * Checks the log from its settings down to its output: names and levels, filter settings, the
 * layout of console and file lines, file rotation and clean-up, and two helpers that write
 * straight to the engine's log sink. A LogCapture keeps the log initialised for as long as it
 * lives and collects the console lines, so its scope marks where pushes count. File tests push
 * records, call pause() and only then read the folder, since the records must have been written
 * out by that time. Rotation is checked both by size and by a clock the test sets by hand.
 */
#include "../../system/LogCapture.h"

#include "base/logging/ColorizedAndroidLogcatSink.h"
#include "base/logging/ExceptionHandler.h"

#include "engine/time/ManualClock.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/output/ProcessOutputCapture.h"

#include <boost/format.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <utime.h>

namespace {

using namespace jqv;

// Names starting with a dot are left out, which also drops the "." and ".." entries. The result is
// sorted because readdir gives no fixed order and the tests rely on names[0] being the earlier
// file. A folder that cannot be opened gives an empty list.
std::vector<std::string> filesIn(const std::string& directory)
{
    std::vector<std::string> names;
    if (DIR* handle = ::opendir(directory.c_str())) {
        while (const dirent* entry = ::readdir(handle)) {
            if (entry->d_name[0] != '.') {
                names.push_back(entry->d_name);
            }
        }
        ::closedir(handle);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Takes whole seconds since 1970 and sets the access time to the same value.
void setModificationTime(const std::string& path, long seconds)
{
    struct utimbuf times {};
    times.actime = seconds;
    times.modtime = seconds;
    ::utime(path.c_str(), &times);
}

template <class T> std::string printed(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// A value without a name prints as its number, so a record with an unknown channel stays readable.
TEST(LogNames, ChannelsAndSeveritiesPrintByNameOrNumber)
{
    EXPECT_EQ(printed(log::Unknown), "Unknown");
    EXPECT_EQ(printed(log::System), "System");
    EXPECT_EQ(printed(log::DebugChannel), "DebugChannel");
    EXPECT_EQ(printed(log::SixthSense), "SixthSense");
    EXPECT_EQ(printed(static_cast<log::Channel>(50)), "50");
    EXPECT_EQ(printed(log::Console), "Console");
    EXPECT_EQ(printed(log::Information), "Information");
    EXPECT_EQ(printed(log::Critical), "Critical");
    EXPECT_EQ(printed(static_cast<log::SeverityLevel>(7)), "7");
}

// Names match in either case, and "*" means the lowest level, Console. Console and Verbose share
// Android priority 2.
TEST(LogNames, SettingNamesAndAndroidPriorities)
{
    const struct {
        const char* name;
        log::SeverityLevel level;
        int androidPriority;
    } cases[] = {
        {"console", log::Console, 2}, {"*", log::Console, 2},         {"VERBOSE", log::Verbose, 2},
        {"Debug", log::Debug, 3},     {"warning", log::Warning, 5},   {"information", log::Information, 4},
        {"error", log::Error, 6},     {"critical", log::Critical, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(log::toSeverityLevel(c.name, log::Error), c.level) << c.name;
        EXPECT_EQ(log::toAndroidLogLevel(c.level), c.androidPriority) << c.name;
    }
    // The second argument is what an unrecognised name falls back to.
    EXPECT_EQ(log::toSeverityLevel("loud", log::Error), log::Error);
    // A level past Critical gets 8, one above the 7 of Critical.
    EXPECT_EQ(log::toAndroidLogLevel(static_cast<log::SeverityLevel>(7)), 8);
}

// One filter setting with the lowest level it should let through to the console and to the file.
struct FilterCase {
    const char* filterLogLevel;
    log::SeverityLevel console;
    log::SeverityLevel file;
};

class LogFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(LogFilterTest, SetsTheThresholds)
{
    log::LogOptions options;
    options.filterLogLevel = GetParam().filterLogLevel;
    LogCapture capture(options);
    // Tries each level from 0 to Critical, so a threshold that is off by one level in either
    // direction is noticed.
    for (unsigned level = 0; level <= log::Critical; ++level) {
        const auto severity = static_cast<log::SeverityLevel>(level);
        EXPECT_EQ(log::verifyConsoleLogLevel(severity), level >= GetParam().console) << level;
        EXPECT_EQ(log::verifyFileLogLevel(severity), level >= GetParam().file) << level;
    }
}

// One name sets both thresholds; two names, parted by a colon or a space, set console and file in
// that order. An unknown name falls back to Information for its own part only, so "loud:error"
// still gives Error for the file. The doubled colon in "verbose::error" leaves both at
// Information.
INSTANTIATE_TEST_SUITE_P(Values, LogFilterTest,
                         testing::Values(FilterCase{"", log::Information, log::Information},
                                         FilterCase{"debug", log::Debug, log::Debug},
                                         FilterCase{"Debug:Error", log::Debug, log::Error},
                                         FilterCase{"DEBUG ERROR", log::Debug, log::Error},
                                         FilterCase{"*", log::Console, log::Console},
                                         FilterCase{"verbose::error", log::Information, log::Information},
                                         FilterCase{"loud", log::Information, log::Information},
                                         FilterCase{"loud:error", log::Information, log::Error}));

// Warning ranks below Information in this log's order, so the default threshold drops it. That
// differs from Android, where a warning has the higher priority.
TEST(Log, DefaultThresholdPassesInformationAndAboveButNotWarnings)
{
    LogCapture capture;
    const struct {
        log::SeverityLevel severity;
        bool shown;
    } cases[] = {
        {log::Console, false},    {log::Verbose, false}, {log::Debug, false},   {log::Warning, false},
        {log::Information, true}, {log::Error, true},    {log::Critical, true},
    };
    for (const auto& c : cases) {
        // Without clearing, a record from an earlier level would be counted again.
        capture.clear();
        log::push(log::System, c.severity, "record %d", 1);
        EXPECT_EQ(capture.lines().size(), c.shown ? 1u : 0u) << c.severity;
    }
}

// The leading number is the Android priority: 4 for Information, 6 for Error, 7 for Critical and 8
// for the unknown level 7. The first three pushes use the three ways to give a message: a printf
// format, a finished string and a boost::format.
TEST(Log, ConsoleLineHasBracketedTimeChannelAndSeverity)
{
    LogCapture capture;
    log::push(log::System, log::Information, "hello %s", "there");
    log::push(log::Sound, log::Error, std::string("plain text"));
    log::push(log::Scene, log::Critical, boost::format("%1% and %2%") % 1 % "two");
    log::push(static_cast<log::Channel>(50), static_cast<log::SeverityLevel>(7), "odd");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::string stamp = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\])";
    EXPECT_TRUE(std::regex_search(
        lines[0], std::regex(R"(\[4\]\[vardel\] )" + stamp + R"(\[System\]\[Information\] hello there$)")))
        << lines[0];
    EXPECT_TRUE(
        std::regex_search(lines[1], std::regex(R"(\[6\]\[vardel\] .*\[Sound\]\[Error\] plain text$)")))
        << lines[1];
    EXPECT_TRUE(
        std::regex_search(lines[2], std::regex(R"(\[7\]\[vardel\] .*\[Scene\]\[Critical\] 1 and two$)")))
        << lines[2];
    EXPECT_TRUE(std::regex_search(lines[3], std::regex(R"(\[8\]\[vardel\] .*\[50\]\[7\] odd$)"))) << lines[3];
}

// A critical record would pass the default filter, so an empty list shows that being outside the
// initialised log is what drops it.
TEST(Log, PushesOutsideTheInitialisedLogAreDropped)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    log::push(log::System, log::Critical, "before");
    {
        LogCapture capture;
        EXPECT_TRUE(log::isInitialized());
    }
    // Installed again after the capture has ended, so a record that still got through would land
    // in lines.
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    log::push(log::System, log::Critical, "after");
    engine::setLogSink(nullptr);
    EXPECT_FALSE(log::isInitialized());
    EXPECT_TRUE(lines.empty());
}

// With no sink at all, the logging library would print every record itself.
TEST(Log, ConsoleOffWithoutAFileSinkPrintsNothingAnywhere)
{
    log::LogOptions options;
    options.console = "off";
    // Created before the log, so output from setting it up is caught as well.
    testkit::ProcessOutputCapture output;
    std::string printed;
    {
        LogCapture capture(options);
        log::push(log::System, log::Error, "quiet");
        log::push(log::System, log::Critical, std::string("quiet too"));
        // Comes before the output is taken, so that a record still waiting could not print
        // unnoticed afterwards.
        log::pause();
        printed = output.take();
        EXPECT_TRUE(capture.lines().empty());
    }
    EXPECT_EQ(printed, "");
}

// 0xD800 is half of a surrogate pair and no character by itself, so converting it for %ls fails.
// The record must still appear with its channel and severity, followed by an empty message.
TEST(Log, BrokenFormatGivesAnEmptyMessage)
{
    LogCapture capture;
    const char* format = "%ls";
    const wchar_t invalid[] = {static_cast<wchar_t>(0xD800), 0};
    log::push(log::System, log::Error, format, invalid);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(std::regex_search(capture.lines()[0], std::regex(R"(\[System\]\[Error\] $)")))
        << capture.lines()[0];
}

TEST(LogDirectory, IsAlwaysTheLogChildOfTheTemporaryDirectory)
{
    EXPECT_EQ(log::logDirectory("/data/tmp"), "/data/tmp/log");
    EXPECT_EQ(log::logDirectory("/data/tmp/"), "/data/tmp/log");
    // Without a temporary directory there is no log directory either; the result must not become
    // "/log" at the root.
    EXPECT_EQ(log::logDirectory(""), "");
}

// Gives each test its own temporary directory and turns the console off, so the file is the only
// output.
class LogFileTest : public testing::Test {
protected:
    log::LogOptions options()
    {
        log::LogOptions options;
        options.console = "off";
        options.temporaryDirectory = m_temporary.path();
        return options;
    }

    std::string logFolder() const { return m_temporary.path() + "/log"; }

    testkit::TemporaryDirectory m_temporary{"game-log"};
};

TEST_F(LogFileTest, WritesTabSeparatedLinesToTheDatedFile)
{
    {
        LogCapture capture(options());
        log::push(log::System, log::Information, "to the file");
        // Below the default threshold, so it must be missing from the file; the match further down
        // covers the whole content and allows just one line.
        log::push(log::System, log::Warning, "filtered");
        log::pause();
        log::resume();
        const auto names = filesIn(logFolder());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(vardel_\d{4}-\d\d-\d\d\.000\.log)")))
            << names[0];
        const std::string content = readAll(logFolder() + "/" + names[0]);
        EXPECT_TRUE(std::regex_match(
            content, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\tSystem\tInformation\tto the file\n)")))
            << content;
    }
}

// A line has 1000 characters of text and 40 of time, channel, severity, tabs and line end. Seventy
// lines make 72800 bytes, more than one file of 65536 but less than two.
TEST_F(LogFileTest, StartsTheNextFileAt64KiB)
{
    LogCapture capture(options());
    const std::string text(1000, 'x');
    for (int i = 0; i < 70; ++i) {
        log::push(log::System, log::Information, text);
    }
    log::pause();
    const auto names = filesIn(logFolder());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0].find(".000.log"), std::string::npos);
    EXPECT_NE(names[1].find(".001.log"), std::string::npos);
    // The limit may be passed by the line that reaches it: 63 lines are 65520 bytes and the 64th
    // brings the file to 66560, within the 1100 allowed here.
    EXPECT_LE(readAll(logFolder() + "/" + names[0]).size(), 65536u + 1100u);
}

// The wall-clock milliseconds of a local date and time.
std::int64_t localMilliseconds(int year, int month, int day, int hour, int minute, int second)
{
    // std::tm counts years from 1900 and months from 0, so July 2016 is stored as 116 and 6.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out for itself whether summer time applies on that date.
    local.tm_isdst = -1;
    // Widened before multiplying, because the milliseconds would overflow a 32-bit time_t.
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

// The clock is set by hand, so the change of day does not depend on when the test runs. The times
// are local, as the day ends at local midnight.
TEST_F(LogFileTest, StartsANewFileAtLocalMidnightOfTheLogsClock)
{
    engine::ManualClock clock;
    clock.setWallClock(localMilliseconds(2016, 7, 19, 23, 59, 58));
    log::LogOptions withClock = options();
    withClock.pWallClock = &clock;
    LogCapture capture(withClock);
    log::push(log::System, log::Information, "late");
    // Each record is written out before the clock moves on. The log is not resumed in between, and
    // later pushes must still reach the file.
    log::pause();
    // The last millisecond of the day still belongs to the first file.
    clock.setWallClock(localMilliseconds(2016, 7, 19, 23, 59, 59) + 999);
    log::push(log::System, log::Information, "last");
    log::pause();
    clock.setWallClock(localMilliseconds(2016, 7, 20, 0, 0, 0));
    log::push(log::System, log::Information, "early");
    log::pause();

    const auto names = filesIn(logFolder());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0].find(".000.log"), std::string::npos) << names[0];
    // The running number goes on to 001 on the new day instead of starting again at 000.
    EXPECT_NE(names[1].find(".001.log"), std::string::npos) << names[1];
    EXPECT_EQ(readAll(logFolder() + "/" + names[0]), "2016-07-19 23:59:58\tSystem\tInformation\tlate\n"
                                                     "2016-07-19 23:59:59\tSystem\tInformation\tlast\n");
    EXPECT_EQ(readAll(logFolder() + "/" + names[1]), "2016-07-20 00:00:00\tSystem\tInformation\tearly\n");
}

// The two old files hold 800 KiB together, so one has to go. With the older one deleted, 400 KiB
// and about 71 KiB of new log fit within 512 KiB, and the newer one stays.
TEST_F(LogFileTest, KeepsStoredFilesWithin512KiBDeletingTheOldestFirst)
{
    const std::string folder = logFolder();
    ::mkdir(folder.c_str(), 0777);
    const std::string oldData(400 * 1024, 'o');
    m_temporary.writeFile("log/a_old_file.bin", oldData);
    m_temporary.writeFile("log/b_newer_file.bin", oldData);
    // Age is given by the modification time, so it is set before the log starts; otherwise both
    // files would be about equally old.
    setModificationTime(folder + "/a_old_file.bin", 1000);
    setModificationTime(folder + "/b_newer_file.bin", 2000);
    LogCapture capture(options());
    const std::string text(1000, 'x');
    for (int i = 0; i < 70; ++i) {
        log::push(log::System, log::Information, text);
    }
    log::pause();
    const auto names = filesIn(folder);
    EXPECT_EQ(std::count(names.begin(), names.end(), "a_old_file.bin"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "b_newer_file.bin"), 1);
    // The newer old file and the two log files that 72800 bytes are split into.
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(LogFileTest, LogsFromManyThreadsLoseNothing)
{
    LogCapture capture(options());
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value, because the loop changes t while the threads
        // run.
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                log::push(log::Network, log::Error, "thread %d line %d", t, i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    log::pause();
    const auto names = filesIn(logFolder());
    // Two hundred lines of at most 51 bytes are about 10 KB, far below the size that starts a
    // second file, so all of them can be counted in one.
    ASSERT_EQ(names.size(), 1u);
    const std::string content = readAll(logFolder() + "/" + names[0]);
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 200);
}

} // namespace

namespace {

TEST(LogExceptionHandler, WritesTheExceptionToTheEngineLog)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    jqv::log::exception_handler handler;
    handler(std::runtime_error("disk gone"));
    // Without an argument the handler has no type or message to report and writes a fixed text.
    handler();
    // The sink refers to the local list, so it has to be removed before the list goes out of
    // scope.
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    // The text of typeid's name differs between compilers, so it is asked for here and not written
    // out.
    EXPECT_EQ(lines[0], std::string("logger throw ") + typeid(std::runtime_error).name() + ": disk gone");
    EXPECT_EQ(lines[1], "logger throw unknown exception");
}

} // namespace

namespace {

TEST(ColorizedAndroidLog, ColoursBySeverity)
{
    using namespace jqv::log;
    EXPECT_STREQ(colourOf(Debug), "\033[0;32m");
    EXPECT_STREQ(colourOf(Warning), "\033[1;33m");
    EXPECT_STREQ(colourOf(Information), "\033[1;36m");
    EXPECT_STREQ(colourOf(Error), "\033[1;31m");
    EXPECT_STREQ(colourOf(Critical), "\033[1;41m");
    // A null colour means that no colour code is written; it is also the answer for a level
    // without a name.
    EXPECT_EQ(colourOf(Console), nullptr);
    EXPECT_EQ(colourOf(Verbose), nullptr);
    EXPECT_EQ(colourOf(static_cast<SeverityLevel>(9)), nullptr);

    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    log_print(Error, colourOf(Error), "red");
    log_print(Verbose, colourOf(Verbose), "plain");
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[6][vardel] \033[1;31mred\033[0m\n");
    // The reset code follows the message even when no colour was set, so the line differs from a
    // coloured one only at the start.
    EXPECT_EQ(lines[1], "[2][vardel] plain\033[0m\n");
}

} // namespace
