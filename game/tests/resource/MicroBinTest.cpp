/*
 * Builds small packs in code and checks how MicroBin parses their header, finds members by name
 * and extracts their bytes. The parameterised cases run once per backing: open() hands the pack
 * over as bytes or writes it to a file first, and member() reads one entry back. The plain tests
 * at the end cover a pack file that changes or is absent, and the text form of an entry.
 */
#include "../system/LogCapture.h"
#include "ResourceFixtures.h"

#include "resource/MicroBin.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using jqv::MicroBin;
using namespace resourcetest;

// Starts from an empty vector, so the bytes alone cannot tell an empty member from a failed read.
// Pass found when that difference matters.
std::vector<unsigned char> member(const MicroBin& pack, const std::string& name, bool* found = nullptr)
{
    std::vector<unsigned char> out;
    const bool read = pack.getData(out, name);
    if (found) {
        *found = read;
    }
    return out;
}

// Every case runs against the pack held in memory and the same pack read from a file.
class MicroBinTest : public testing::TestWithParam<bool> {
protected:
    // The test parameter picks the constructor: false passes the bytes with a name, true writes
    // them to the fixture's directory and passes the path. Repeated calls overwrite the same file,
    // so a loop must be done with one pack before it opens the next.
    std::unique_ptr<MicroBin> open(const std::string& bytes)
    {
        if (!GetParam()) {
            return std::make_unique<MicroBin>("test.mbn", bytesOf(bytes));
        }
        return std::make_unique<MicroBin>(m_directory.writeFile("test.mbn", bytes));
    }

    testkit::TemporaryDirectory m_directory{"game-microbin"};
};

TEST_P(MicroBinTest, StoredAndCompressedMembersReadExactly)
{
    // 5000 equal bytes deflate to far fewer, so the stored size and dst_size differ and a mix-up
    // of the two would show.
    const std::string big(5000, 'z');
    auto pack = open(makePack({{"a.png", "alpha"}, {"b.txt", big, true}, {"empty", ""}}));
    EXPECT_TRUE(pack->isExist("a.png"));
    EXPECT_TRUE(pack->isExist("b.txt"));
    // Names are compared with their case.
    EXPECT_FALSE(pack->isExist("A.png"));
    EXPECT_EQ(textOf(member(*pack, "a.png")), "alpha");
    EXPECT_EQ(textOf(member(*pack, "b.txt")), big);
    bool found = false;
    EXPECT_TRUE(member(*pack, "empty", &found).empty());
    EXPECT_TRUE(found);
}

TEST_P(MicroBinTest, MissingMemberLeavesTheOutputAsItWas)
{
    auto pack = open(makePack({{"a", "1"}}));
    // The 9 is a sentinel: an unknown name must return before the output is touched, while a
    // member that is found but unreadable empties it.
    std::vector<unsigned char> out = {9};
    EXPECT_FALSE(pack->getData(out, "b"));
    EXPECT_EQ(out, (std::vector<unsigned char>{9}));
}

TEST_P(MicroBinTest, EmptyHeaderHoldsNoMember)
{
    auto pack = open(packWithHeader("[]", ""));
    EXPECT_FALSE(pack->isExist("a"));
    EXPECT_TRUE(pack->getEntries().empty());
}

TEST_P(MicroBinTest, DefaultsAndFirstOfTwoNames)
{
    // The first entry omits compresstype and dst_size, so it counts as stored and dstSize falls
    // back to its size, 3. The second repeats the name over the bytes "de" and carries an unknown
    // key, which is ignored. Lookup takes the first, giving "abc".
    auto pack = open(packWithHeader(
        R"([{"name":"a","size":3,"offset":0},{"name":"a","size":2,"offset":3,"extra":true}])", "abcde"));
    ASSERT_EQ(pack->getEntries().size(), 2u);
    EXPECT_EQ(pack->getEntries()[0].dstSize, 3u);
    EXPECT_EQ(pack->getEntries()[0].compressType, 0);
    EXPECT_EQ(textOf(member(*pack, "a")), "abc");
}

TEST_P(MicroBinTest, UnusableMembersReadAsFailures)
{
    const std::string compressed = zlibCompress("hello");
    // "hello" is 5 bytes, so the declared sizes 4 and 6 miss it by one on either side. 4294967295
    // is the largest 32-bit value: adding a size of 1 to that offset would wrap to 0 in 32-bit
    // arithmetic and look in range.
    const struct {
        const char* what;
        std::string header;
        std::string data;
    } cases[] = {
        {"not a zlib stream", R"([{"name":"m","size":4,"offset":0,"compresstype":1,"dst_size":4}])", "abcd"},
        {"inflates to more than declared",
         R"([{"name":"m","size":)" + std::to_string(compressed.size()) +
             R"(,"offset":0,"compresstype":1,"dst_size":4}])",
         compressed},
        {"inflates to less than declared",
         R"([{"name":"m","size":)" + std::to_string(compressed.size()) +
             R"(,"offset":0,"compresstype":1,"dst_size":6}])",
         compressed},
        {"stored past the end", R"([{"name":"m","size":10,"offset":0}])", "abc"},
        {"offset past the end", R"([{"name":"m","size":1,"offset":4294967295}])", "abc"},
        {"stored shorter than read", R"([{"name":"m","size":1,"offset":0,"dst_size":3}])", "abc"},
        {"declared size too large",
         R"([{"name":"m","size":4294967295,"offset":0,"compresstype":1,"dst_size":4294967295}])", "abc"},
    };
    for (const auto& c : cases) {
        auto pack = open(packWithHeader(c.header, c.data));
        // Filled beforehand so that the empty check below proves the failed read cleared it.
        std::vector<unsigned char> out = {1};
        EXPECT_FALSE(pack->getData(out, "m")) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST_P(MicroBinTest, BrokenPacksServeNothing)
{
    LogCapture capture;
    const std::string good = makePack({{"a", "1"}});
    // Three bytes cannot hold the two 4-byte fields at the front. The length 0xFFFFFFF8 plus those
    // 8 bytes wraps to 0 in 32 bits, so a bounds check that adds them in that width would accept
    // it.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {
            "too short",
            std::string(3, '\0'),
        },
        {"marker not zero", packWithHeader(R"([{"name":"a","size":1,"offset":0}])", "1", 1)},
        {"header beyond the pack", littleEndian32(0) + littleEndian32(0xFFFFFFF8u) + "[]"},
        {"bad JSON", packWithHeader("[{", "")},
    };
    for (const auto& c : cases) {
        auto pack = open(c.bytes);
        EXPECT_FALSE(pack->isExist("a")) << c.what;
        // A rejected pack must also let go of its bytes, not just hide its members.
        EXPECT_FALSE(pack->holdsBytes()) << c.what;
    }
    EXPECT_TRUE(capture.contains("[Resource][Critical] [MicroBin] "));
}

TEST_P(MicroBinTest, WrongTypeStopsTheHeaderAndLogsTheEntriesBefore)
{
    LogCapture capture;
    // The size of "b" is a string instead of a number. Parsing stops there, so "a" stays usable,
    // and "c" is dropped although it is well formed.
    auto pack = open(packWithHeader(
        R"([{"name":"a","size":1,"offset":0},{"name":"b","size":"1","offset":1},{"name":"c","size":1,"offset":2}])",
        "abc"));
    EXPECT_TRUE(
        capture.contains("[Resource][Critical] [MicroBin] JSON parse error !! error:Not number Type"));
    EXPECT_TRUE(capture.contains("[Resource][Error] name=asize=1offset=0compressType=0dstSize=1"));
    EXPECT_EQ(pack->getEntries().size(), 1u);
    EXPECT_FALSE(pack->isExist("c"));
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndFileBacked, MicroBinTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Turns the parameter into the suffix of the test's name, so a
                             // failure shows which backing it came from.
                             return info.param ? "FileBacked" : "InMemory";
                         });

TEST(MicroBinFile, TruncatedPackFailsItsMembers)
{
    testkit::TemporaryDirectory directory{"game-microbin"};
    const std::string full = makePack({{"a", "first"}, {"b", "second"}});
    const std::string path = directory.writeFile("cut.mbn", full);
    // The header is read while the file is whole; members are read from the file on request.
    // Cutting 3 bytes afterwards leaves "first" intact and "sec" of "second", so one member still
    // reads and the other fails.
    MicroBin pack(path);
    directory.writeFile("cut.mbn", full.substr(0, full.size() - 3));
    std::vector<unsigned char> out;
    EXPECT_TRUE(pack.getData(out, "a"));
    EXPECT_EQ(textOf(out), "first");
    EXPECT_FALSE(pack.getData(out, "b"));
    EXPECT_TRUE(out.empty());
    // Even a member that was read before fails now, because its bytes are fetched again for each
    // call.
    directory.writeFile("cut.mbn", "");
    EXPECT_FALSE(pack.getData(out, "a"));
}

TEST(MicroBinFile, MissingFileHasNoEntries)
{
    // A path that cannot be opened gives an empty pack, not an exception.
    MicroBin pack("/nonexistent/pack.mbn");
    EXPECT_TRUE(pack.getEntries().empty());
    EXPECT_FALSE(pack.isExist("a"));
}

TEST(MicroBinInfo, ToStringRunsTheFieldsTogether)
{
    MicroBin::FileInfo info;
    info.name = "x.png";
    info.size = 12;
    info.offset = 3;
    info.compressType = 1;
    info.dstSize = 40;
    // There is no separator between the fields, and the line break is part of the result.
    EXPECT_EQ(info.toString(), "name=x.pngsize=12offset=3compressType=1dstSize=40\n");
}

} // namespace
