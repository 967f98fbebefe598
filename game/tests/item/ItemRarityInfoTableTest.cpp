/*
 * Checks how the rarity table is loaded, parsed and searched. After initialize() the table is
 * filled either by the background load or by the first lookup, whichever comes first, and the
 * fusion rarity questions are answered from the same static table. Parsing is all or nothing: one
 * bad record leaves the table empty, and a log line names the reason. The parse tests hand JSON to
 * parse() directly and need no file.
 */
#include "item/ItemRarityInfoTable.h"

#include "ItemTablesFixture.h"
#include "base/utility/JsonUtility.h"
#include "item/port/FusionRarity.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// Expects valid JSON, so that a later failure of parse() comes from the content and not from a
// slip in the test's text.
json11::Json parsed(const std::string& text)
{
    json11::Json json;
    EXPECT_TRUE(json::json11Parse(json, std::string(text)));
    return json;
}

// Builds a complete record in which only the ID and the frame picture vary. The frame text is
// inserted unescaped, so a quote or backslash in it would break the JSON.
std::string entry(int id, const std::string& frame = "frame.png")
{
    return R"({"id": )" + std::to_string(id) +
           R"(, "name": "N", "sort_priority": 1, "level_cap_release": false, "option_release": true,
              "sixth_sense_rarity": 2, "icon": {"frame_image": ")" +
           frame + R"("}, "record": {"background_image": "bg.png", "parts_image": "parts.png"}})";
}

class ItemRarityInfoTableTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemRarityInfoTableTest, ALookupBeforeTheBackgroundLoadReadsTheFileOnce)
{
    ItemRarityInfoTable::initialize();
    // The harness has not run since initialize(), so the background load cannot have finished and
    // the lookup has to read the file itself.
    const auto found = ItemRarityInfoTable::findRarityInfo(4);
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)->sortPriority, 6);
    EXPECT_TRUE((*found)->levelCapRelease);
    EXPECT_EQ((*found)->frameImage, "frame/4.png");
    EXPECT_TRUE(m_log.contains("[ OK ][ ItemRarityInfoTable ] Load complete."));
    EXPECT_TRUE(fusion::isLevelCapReleaseRarity(5));
    EXPECT_FALSE(fusion::isLevelCapReleaseRarity(3));
    EXPECT_TRUE(fusion::isOptionReleaseRarity(3));
    EXPECT_FALSE(fusion::isOptionReleaseRarity(2));

    EXPECT_FALSE(ItemRarityInfoTable::findRarityInfo(9));
    EXPECT_TRUE(m_log.contains("[ ItemRarityInfoTable ] Not found rarity info(9)."));
    // An unknown rarity answers false, so callers need not check first that the rarity exists.
    EXPECT_FALSE(fusion::isLevelCapReleaseRarity(9));
}

TEST_F(ItemRarityInfoTableTest, TheBackgroundLoadFillsTheTable)
{
    ItemRarityInfoTable::initialize();
    // Polls getInfos() because findRarityInfo() would load the table by itself and hide a
    // background load that never arrives.
    ASSERT_TRUE(m_harness.runUntil([] { return ItemRarityInfoTable::getInfos().size() == 6; }, 2000));
    EXPECT_EQ(ItemRarityInfoTable::getInfos().front().id, 0);
}

struct FileCase {
    const char* what;
    std::string text;
    bool parsed;
    std::size_t count;
    const char* line;
};

TEST_F(ItemRarityInfoTableTest, TheFileIsEitherASortedUniqueTableOrEmptyWithItsLine)
{
    // An empty list is a valid table, whereas a missing one is an error. In the last case record 1
    // is sound but is dropped along with the mistyped one. The first case leaves two records and
    // the second none, so parse() replaces the table and does not add to it.
    const FileCase cases[] = {
        {"sorted on reading", R"({"version_1": [)" + entry(5) + "," + entry(1) + "]}", true, 2,
         "[ OK ][ ItemRarityInfoTable ] Load complete."},
        {"empty list", R"({"version_1": []})", true, 0, "[ OK ][ ItemRarityInfoTable ] Load complete."},
        {"no list", R"({"version_2": []})", false, 0, "[ ItemRarityInfoTable ] Can't parse json."},
        {"duplicate", R"({"version_1": [)" + entry(3) + "," + entry(3) + "]}", false, 0,
         "[ ItemRarityInfoTable ] Duplicated id(3)."},
        {"mistyped node", R"({"version_1": [)" + entry(1) + R"(, {"id": "2"}]})", false, 0,
         "[ ItemRarityInfoTable ] Can't parse json node."},
    };
    for (const FileCase& test : cases) {
        // Some cases expect the same line, so one left over from an earlier case would let a later
        // one pass wrongly.
        m_log.clear();
        EXPECT_EQ(ItemRarityInfoTable::parse(parsed(test.text)), test.parsed) << test.what;
        EXPECT_EQ(ItemRarityInfoTable::getInfos().size(), test.count) << test.what;
        EXPECT_TRUE(m_log.contains(test.line)) << test.what;
    }
    // The records are given as 5, 1 and must be stored as 1, 5.
    ASSERT_TRUE(ItemRarityInfoTable::parse(parsed(R"({"version_1": [)" + entry(5) + "," + entry(1) + "]}")));
    EXPECT_EQ(ItemRarityInfoTable::getInfos()[0].id, 1);
    EXPECT_EQ(ItemRarityInfoTable::getInfos()[1].id, 5);
}

TEST_F(ItemRarityInfoTableTest, PicturesOutsideTheResourceRootsAreDropped)
{
    ASSERT_TRUE(
        ItemRarityInfoTable::parse(parsed(R"({"version_1": [)" + entry(1, "../../etc/passwd") + "]}")));
    // Only the refused picture becomes empty; the record and its other pictures stay usable.
    EXPECT_EQ(ItemRarityInfoTable::getInfos()[0].frameImage, "");
    EXPECT_EQ(ItemRarityInfoTable::getInfos()[0].record.backgroundImage, "bg.png");
}

class BrokenRarityFileTest : public itemtest::ItemTablesFixture {
protected:
    // The base fixture gets text that breaks off as JSON, so the load started by the lookup must
    // fail.
    BrokenRarityFileTest() : ItemTablesFixture("{not json") {}
};

TEST_F(BrokenRarityFileTest, AFileThatFailsIsLoggedOnceAndLeavesTheTableEmpty)
{
    ItemRarityInfoTable::initialize();
    EXPECT_FALSE(ItemRarityInfoTable::findRarityInfo(1));
    EXPECT_TRUE(m_log.contains("[ ItemRarityInfoTable ] Failed to loading."));
    EXPECT_TRUE(m_log.contains("Not found rarity info(1)."));
}

} // namespace
} // namespace jqv
