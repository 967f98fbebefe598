/*
 * Checks the colour table that JQVColor fills from a JSON file: how names are matched, how channel
 * numbers are narrowed, and what a lookup gives when the entry, the file or the instance is
 * absent. Most tests put a file into the package, initialize JQVColor, step the harness until the
 * file is cached, and then compare colours or log lines. JQVColor is reached through static calls,
 * so the fixture terminates it after each test.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "sprite/color/JQVColor.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

const char* const kColorPath = "system/color/jqvcolor.json";

class JQVColorTest : public resourcetest::ResourceManagerFixture {
protected:
    ~JQVColorTest() override { JQVColor::terminate(); }

    void startWithColors(const std::string& colors)
    {
        startWith(StorageContents().file(kColorPath, colors));
        JQVColor::initialize();
        waitForColors();
    }

    void waitForColors()
    {
        // A fatal assertion returns only from this helper, so after a timeout the calling test
        // still goes on to its own checks.
        ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached(kColorPath); }, 500));
        m_harness.step(2);
    }
};

TEST_F(JQVColorTest, NamesAreLookedUpInLowerCase)
{
    startWithColors(
        R"([{"name": "text_red", "rgb": [255, 0, 16]}, {"name": "Text_Blue", "rgb": [0, 0, 255]}])");
    // Only the requested name is lowered, not the one in the file. "TEXT_Red" becomes text_red and
    // matches, while "Text_Blue" becomes text_blue and misses the entry kept as Text_Blue.
    EXPECT_EQ(JQVColor::getColor("TEXT_Red"), engine::Color3B(255, 0, 16));
    m_log.clear();
    EXPECT_EQ(JQVColor::getColor("Text_Blue"), JQVColor::kDefaultColor);
    EXPECT_TRUE(m_log.contains("[Utility][Error] [text_blue] color not Found. Return the DefaultColor."));
}

TEST_F(JQVColorTest, OnlyTheLowEightBitsOfEachChannelAreKept)
{
    startWithColors(R"([{"name": "wrap", "rgb": [256, 300, 511.9]}, {"name": "odd", "rgb": [-1, 1e12, "x"]},
        {"name": "short", "rgb": [7]}, {"name": "none"}])");
    // 256 leaves 0, 300 leaves 300 - 256 = 44, and 511.9 loses its fraction and leaves 511 - 256 =
    // 255.
    EXPECT_EQ(JQVColor::getColor("wrap"), engine::Color3B(0, 44, 255));
    // The low byte of -1 is 255. The low byte of 1e12 itself would be 0, so the expected 255 shows
    // that the number is limited to the integer range before it is cut. A text counts as 0.
    EXPECT_EQ(JQVColor::getColor("odd"), engine::Color3B(255, 255, 0));
    EXPECT_EQ(JQVColor::getColor("short"), engine::Color3B(7, 0, 0));
    // An entry without channels is still stored, as black, and so differs from the white of an
    // unknown name.
    EXPECT_EQ(JQVColor::getColor("none"), engine::Color3B(0, 0, 0));
}

TEST_F(JQVColorTest, ALaterEntryOfTheSameNameWins)
{
    startWithColors(R"([{"name": "a", "rgb": [1, 2, 3]}, {"name": "a", "rgb": [4, 5, 6]}])");
    EXPECT_EQ(JQVColor::getColor("a"), engine::Color3B(4, 5, 6));
}

TEST_F(JQVColorTest, AnEntryWithoutATextNameEndsTheReading)
{
    startWithColors(
        R"([{"name": "a", "rgb": [1, 2, 3]}, {"name": 5, "rgb": [4, 5, 6]}, {"name": "b", "rgb": [1, 1, 1]}])");
    EXPECT_TRUE(m_log.contains("[Utility][Error] --error loadSettings() Not string Type"));
    EXPECT_EQ(JQVColor::getColor("a"), engine::Color3B(1, 2, 3));
    // Reading stops at the entry named 5, so what came before it stays and "b" is never reached.
    EXPECT_EQ(JQVColor::getColor("b"), JQVColor::kDefaultColor);
}

TEST_F(JQVColorTest, AFileThatDoesNotParseLeavesTheTableEmpty)
{
    startWithColors("[{");
    EXPECT_TRUE(m_log.contains(
        "[Utility][Error] [JQVColor][onLoadCompleteResource] Failed load system/color/jqvcolor.json"));
    EXPECT_EQ(JQVColor::getColor("a"), JQVColor::kDefaultColor);
}

TEST_F(JQVColorTest, AMissingFileGivesWhiteForEveryName)
{
    startWith(StorageContents().file("other.json", "[]"));
    JQVColor::initialize();
    // There is no file to wait for, so a fixed number of steps stands in for waitForColors().
    m_harness.step(5);
    EXPECT_EQ(JQVColor::getColor("text_red"), engine::Color3B(255, 255, 255));
}

TEST_F(JQVColorTest, WithoutAnInstanceEverythingIsLoggedAndWhite)
{
    startWith(StorageContents().file(kColorPath, "[]"));
    EXPECT_EQ(JQVColor::getColor("text_red"), JQVColor::kDefaultColor);
    EXPECT_TRUE(m_log.contains("[Utility][Error] [JQVColor] not initialized."));
    m_log.clear();
    JQVColor::reload();
    JQVColor::loadColor();
    // One line for each of the two calls.
    EXPECT_EQ(m_log.lines().size(), 2u);
}

TEST_F(JQVColorTest, ReloadRefillsTheTableFromTheChangedFile)
{
    startWithColors(R"([{"name": "a", "rgb": [1, 2, 3]}])");
    const engine::Color3B before = JQVColor::getColor("a");
    m_files.writeFile(std::string("package/") + kColorPath, R"([{"name": "b", "rgb": [9, 9, 9]}])");
    JQVColor::reload();
    waitForColors();
    EXPECT_EQ(before, engine::Color3B(1, 2, 3));
    // The reload replaces the table and does not merge into it, so a name missing from the new
    // file is gone.
    EXPECT_EQ(JQVColor::getColor("a"), JQVColor::kDefaultColor);
    EXPECT_EQ(JQVColor::getColor("b"), engine::Color3B(9, 9, 9));
}

} // namespace
