/*
 * Tests the text lists that name resource files and packs. A single line is parsed loosely, and
 * the list parsers then drop entries whose path or numbers break the rules, logging the line
 * number and carrying on. Loading a list from disk adds one more step: when a path occurs more
 * than once, just its last line survives. That is what lets an update be recorded by appending a
 * line.
 */
#include "../system/LogCapture.h"
#include "ResourceFixtures.h"

#include "resource/FileList.h"
#include "resource/ListPath.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using namespace jqv::resource::internal;
using jqv::resource::IsSafeListPath;
using jqv::resource::IsSafeMemberName;
using resourcetest::bytesOf;

// A failed parse is recorded here without stopping the caller, which then goes on with whatever
// was filled in.
std::list<FileInfo> parse(const std::string& text)
{
    std::vector<unsigned char> bytes = bytesOf(text);
    std::list<FileInfo> out;
    EXPECT_TRUE(ParseFileList(bytes, out));
    return out;
}

std::vector<std::string> pathsOf(const std::list<FileInfo>& entries)
{
    std::vector<std::string> paths;
    for (const FileInfo& entry : entries) {
        paths.push_back(entry.path);
    }
    return paths;
}

TEST(FileListLine, ParsesAndSerialisesOneLine)
{
    // The fields are hash, size, path and time. The "./" in front of the path is stripped on
    // reading and put back by serialize(), together with a line feed.
    const FileInfo info = ParseFileInfoLine("abc 12 ./x/y.png 1400000000");
    EXPECT_EQ(info.hash, "abc");
    EXPECT_EQ(info.size, 12u);
    EXPECT_EQ(info.path, "x/y.png");
    EXPECT_EQ(info.lastUpdateTime, 1400000000);
    EXPECT_EQ(info.serialize(), "abc 12 ./x/y.png 1400000000\n");
    EXPECT_EQ(info.toString(), "hash=abc size=12 path=x/y.png lastUpdateTime=1400000000");
}

TEST(FileListLine, LooseTokens)
{
    // Runs of spaces count as one separator, a trailing carriage return does no harm, digits are
    // read up to the first other character (7x gives 7), and surplus tokens are ignored. Missing
    // fields stay empty or zero. Nothing is refused at this level.
    const struct {
        std::string line;
        std::string hash;
        std::uint32_t size;
        std::string path;
        std::int32_t time;
    } cases[] = {
        {"h  7   ./a.png  5\r", "h", 7, "a.png", 5},
        {"h 7x ./a.png 9 extra tokens", "h", 7, "a.png", 9},
        {"h", "h", 0, "", 0},
        {"h 1 ./", "h", 1, "", 0},
        {"h 1 .", "h", 1, "", 0},
        {"", "", 0, "", 0},
    };
    for (const auto& c : cases) {
        const FileInfo info = ParseFileInfoLine(c.line);
        EXPECT_EQ(info.hash, c.hash) << c.line;
        EXPECT_EQ(info.size, c.size) << c.line;
        EXPECT_EQ(info.path, c.path) << c.line;
        EXPECT_EQ(info.lastUpdateTime, c.time) << c.line;
    }
}

TEST(FileList, KeepsDuplicatesAndSkipsEmptyLines)
{
    // The parser keeps both lines for a.png; duplicates are only resolved when a list is loaded
    // from a file.
    const auto entries = parse("h 1 ./a.png 1\n\n\nh 2 ./b.png 2\nh 3 ./a.png 3\n");
    EXPECT_EQ(pathsOf(entries), (std::vector<std::string>{"a.png", "b.png", "a.png"}));
}

TEST(FileList, HostileLinesAreLoggedAndLeftOut)
{
    LogCapture capture;
    // The literal with \x01 is split before the b because a hex escape takes in every hex digit
    // that follows, which would turn it into the single character 0x1b.
    const auto entries = parse("h 1 ./good/a.png 1\n"
                               "h 1 ./../escape 1\n"
                               "h 1 ./a/../../escape 1\n"
                               "h 1 .//etc/passwd 1\n"
                               "h 1 ./a//b 1\n"
                               "h 1 ./a/./b 1\n"
                               "h 1 ./a\\b 1\n"
                               "h 1 ./a\x01"
                               "b 1\n"
                               "h 1 ./ 1\n"
                               "h 99999999999 ./big 1\n"
                               "h 1 ./late 99999999999\n"
                               "   \n"
                               "h 4294967295 ./good/b.png 2147483647\n");
    // Only the first and last lines survive, so a rejected line does not end the parsing.
    EXPECT_EQ(pathsOf(entries), (std::vector<std::string>{"good/a.png", "good/b.png"}));
    // The largest values of the 32-bit fields are still accepted, unlike 99999999999, which fits
    // neither the size nor the time.
    EXPECT_EQ(entries.back().size, 4294967295u);
    EXPECT_TRUE(capture.contains("[Resource][Error] file list line 2 rejected"));
    EXPECT_TRUE(capture.contains("file list line 12 rejected"));
}

TEST(ListPath, Rules)
{
    // Dots are refused only when "." or ".." is a whole component, so "..a/b.." and ".hidden"
    // pass. Empty components, backslashes and control characters, including 0x7f, are refused.
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"a.png", true},   {"gui/common/a.png", true},
        {"..a/b..", true}, {".hidden", true},
        {"", false},       {"/a", false},
        {"a/", false},     {"a//b", false},
        {".", false},      {"..", false},
        {"a/./b", false},  {"a/../b", false},
        {"a\\b", false},   {"a\tb", false},
        {"a\x7f", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeListPath(c.path), c.safe) << c.path;
    }
    // Needs an explicit length: in the table above, a C string would end at the zero byte and be
    // checked as plain "a".
    EXPECT_FALSE(IsSafeListPath(std::string("a\0b", 3)));
    EXPECT_TRUE(IsSafeMemberName("a.png"));
    // A member name is a single component, so a slash that is fine in a list path is refused here.
    EXPECT_FALSE(IsSafeMemberName("sub/a.png"));
}

class LocalFileListTest : public testing::Test {
protected:
    testkit::TemporaryDirectory m_directory{"game-filelist"};
};

TEST_F(LocalFileListTest, LoadKeepsTheLastLineOfAPath)
{
    const std::string path = m_directory.writeFile("locallist.txt", "h1 1 ./a.png 1\nh2 2 ./b.png 2\n");
    FileInfo appended;
    appended.hash = "h3";
    appended.size = 3;
    appended.path = "a.png";
    appended.lastUpdateTime = 3;
    EXPECT_TRUE(AppendFileList(path, appended));
    std::list<FileInfo> entries;
    ASSERT_TRUE(LoadFileList(path, entries));
    // The first a.png line is dropped and the appended one keeps its later position, hence b.png
    // comes first.
    EXPECT_EQ(pathsOf(entries), (std::vector<std::string>{"b.png", "a.png"}));
    EXPECT_EQ(entries.back().hash, "h3");
}

TEST_F(LocalFileListTest, MissingListIsLoggedAndLeavesTheOutput)
{
    LogCapture capture;
    // Starts with one entry, so the test can tell that a failed load neither clears nor fills the
    // list.
    std::list<FileInfo> entries(1);
    EXPECT_FALSE(LoadFileList(m_directory.path() + "/none.txt", entries));
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_TRUE(capture.contains("[Resource][Error] file is not exist " + m_directory.path() + "/none.txt"));
}

TEST(PackList, Lines)
{
    // Fields are separated by tabs, the pack path first. The doubled tab does not produce an empty
    // name.
    const BinFileInfo line = ParseBinFileInfoLine("gui/common.mbn\t\ta.png\tb.png");
    EXPECT_EQ(line.path, "gui/common.mbn");
    EXPECT_EQ(line.names, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(ParseBinFileInfoLine("only.mbn").names.empty());

    std::vector<unsigned char> empty;
    std::list<BinFileInfo> out;
    // Input without any bytes is reported as a failure, not as an empty list.
    EXPECT_FALSE(ParseBinFileList(empty, out));
}

TEST(PackList, HostilePathsAndNamesAreLeftOut)
{
    LogCapture capture;
    // The first line mixes one acceptable name with three that leave the folder or contain a
    // slash. The second has a bad pack path, and the third is blank.
    std::vector<unsigned char> bytes =
        bytesOf("gui/a.mbn\tok.png\t../up.png\tsub/x.png\t..\n../b.mbn\tx.png\n\ngui/c.mbn\n");
    std::list<BinFileInfo> out;
    ASSERT_TRUE(ParseBinFileList(bytes, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front().path, "gui/a.mbn");
    // A bad name costs only itself, whereas a bad pack path discards its whole line with the names
    // on it.
    EXPECT_EQ(out.front().names, (std::vector<std::string>{"ok.png"}));
    EXPECT_EQ(out.back().path, "gui/c.mbn");
    EXPECT_TRUE(capture.contains("pack list line 2 rejected"));
}

} // namespace
