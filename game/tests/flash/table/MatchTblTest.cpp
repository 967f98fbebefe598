/*
 * Tests the table that joins two names into one. Each name is cut at a delimiter into prefix and
 * suffix, the two suffixes pick a row, and the row supplies a rarity and the closing word of the
 * joined name. The fixture tests put a serialized table into a test storage, load it with the
 * static initialize and query the static functions, so they share one table per process, which
 * must be terminated between tests. The parse tests feed bytes to a local MatchTbl and need no
 * resource manager.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "flash/table/MatchTbl.h"
#include "game/testing/flash/TableFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using prefix_matchtbl::MatchedData;
using prefix_matchtbl::MatchTbl;

// Rows: 0 (fire, wind), 1 (wind, fire) never reached, 2 (light, dark), 3 (a-b, c).
prefix_matchtbl::data::Table sampleTable()
{
    // The first conjunction goes between the two prefixes and the second before the row's word, as
    // in "Red of Blue and Storm". The third takes no part in a name.
    prefix_matchtbl::data::Table table = testkit::prefixTable("-", {" of ", " and ", "unused"});
    testkit::addPrefixMatch(table, "fire", "wind", 4, "Storm");
    testkit::addPrefixMatch(table, "wind", "fire", 9, "Never");
    testkit::addPrefixMatch(table, "light", "dark", 2, "Dusk");
    // This suffix contains the delimiter itself, so it is found only when a name is cut at its
    // first "-".
    testkit::addPrefixMatch(table, "a-b", "c", 7, "Split");
    return table;
}

std::string textOf(const prefix_matchtbl::data::Table& table)
{
    return resourcetest::textOf(testkit::serializeMessage(table));
}

class MatchTblTest : public resourcetest::ResourceManagerFixture {
protected:
    // The loaded table is static and would outlive the test. WithoutATableNothingMatches depends
    // on starting without one.
    ~MatchTblTest() override { MatchTbl::terminate(); }

    // Returns the code of initialize: 0 for a loaded table, -100 when the file cannot be read,
    // -110 when its contents are refused.
    int initializeWith(const std::string& content)
    {
        startWith(resourcetest::StorageContents().file("system/prefixmatchtable.bin", content));
        return MatchTbl::initialize("./");
    }
};

TEST_F(MatchTblTest, MatchesAPairInEitherOrderByTheFirstRowThatHasIt)
{
    ASSERT_EQ(initializeWith(textOf(sampleTable())), 0);
    EXPECT_TRUE(MatchTbl::isInitialized());

    MatchedData out;
    ASSERT_EQ(MatchTbl::matchData(out, "Red-fire", "Blue-wind"), 0);
    EXPECT_EQ(out.matchRarity, 4);
    EXPECT_EQ(out.name, "Red of Blue and Storm");
    // The swapped pair finds the same row, but the prefixes keep the order of the arguments, so
    // the name begins with "Blue".
    ASSERT_EQ(MatchTbl::matchData(out, "Blue-wind", "Red-fire"), 0);
    EXPECT_EQ(out.matchRarity, 4);
    EXPECT_EQ(out.name, "Blue of Red and Storm");
    EXPECT_EQ(MatchTbl::getMatchedRarity("x-dark", "y-light"), 2);
    EXPECT_EQ(MatchTbl::getMatchedRarity("Red-fire", "Blue-wind"), 4);
}

TEST_F(MatchTblTest, TheSuffixBeginsAfterTheFirstDelimiter)
{
    ASSERT_EQ(initializeWith(textOf(sampleTable())), 0);
    MatchedData out;
    // "P-a-b" gives the suffix "a-b" of row 3. A cut at the last delimiter would give "b", which
    // no row has.
    ASSERT_EQ(MatchTbl::matchData(out, "P-a-b", "Q-c"), 0);
    EXPECT_EQ(out.name, "P of Q and Split");
    EXPECT_EQ(out.matchRarity, 7);
}

TEST_F(MatchTblTest, NoMatchingRowLeavesTheAnswerAsItWas)
{
    ASSERT_EQ(initializeWith(textOf(sampleTable())), 0);
    // In order: two suffixes that no row pairs, a first and then a second name without a
    // delimiter, an empty suffix, a suffix in the wrong case, and two empty names.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Red-fire", "Blue-fire"}, {"Redfire", "Blue-wind"},  {"Red-fire", "Bluewind"},
        {"Red-", "Blue-wind"},     {"Red-FIRE", "Blue-wind"}, {"", ""},
    };
    for (const auto& [first, second] : cases) {
        // The output is filled beforehand so that a write on the failing path would show.
        MatchedData out{99, "kept"};
        EXPECT_EQ(MatchTbl::matchData(out, first, second), MatchTbl::kNoMatch) << first << " " << second;
        EXPECT_EQ(out.matchRarity, 99);
        EXPECT_EQ(out.name, "kept");
        EXPECT_EQ(MatchTbl::getMatchedRarity(first, second), MatchTbl::kNoMatch);
    }
}

TEST_F(MatchTblTest, WithoutATableNothingMatches)
{
    MatchedData out{5, "kept"};
    EXPECT_FALSE(MatchTbl::isInitialized());
    // With no table loaded the two functions answer with different codes, whereas with a table
    // both give kNoMatch for a missing row.
    EXPECT_EQ(MatchTbl::matchData(out, "Red-fire", "Blue-wind"), -100);
    EXPECT_EQ(MatchTbl::getMatchedRarity("Red-fire", "Blue-wind"), -10);
    EXPECT_EQ(out.name, "kept");
}

TEST_F(MatchTblTest, AMissingFileLeavesNoTable)
{
    startWith(resourcetest::StorageContents());
    EXPECT_EQ(MatchTbl::initialize("./"), -100);
    EXPECT_FALSE(MatchTbl::isInitialized());
}

TEST_F(MatchTblTest, RejectedContentsLeaveNoTable)
{
    prefix_matchtbl::data::Table incomplete = sampleTable();
    // Row 1 loses a required field. The whole table is refused for it, not just that row.
    incomplete.mutable_data(1)->clear_matchsuffix();
    std::string cut = textOf(sampleTable());
    cut.resize(cut.size() - 3);
    // The first two decode but hold fewer than the two conjunctions a joined name needs; the other
    // three fail as messages.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"one conjunction", textOf(testkit::prefixTable("-", {"only"}))},
        {"no conjunction", textOf(testkit::prefixTable("-", {}))},
        {"missing required field", textOf(incomplete)},
        {"cut short", cut},
        {"not a table", "\xff\xff\xff\xff"},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(initializeWith(content), -110);
        EXPECT_FALSE(MatchTbl::isInitialized());
        // The next turn starts the resource manager again with other contents, so this one has to
        // end first.
        jqv::ResourceManager::terminate();
    }
}

TEST_F(MatchTblTest, InitializeReplacesTheTable)
{
    ASSERT_EQ(initializeWith(textOf(sampleTable())), 0);
    // A failed load drops the earlier table instead of keeping it in use.
    EXPECT_EQ(MatchTbl::initialize("./missing/"), -100);
    EXPECT_FALSE(MatchTbl::isInitialized());
    // An empty base directory reaches the same file as "./".
    EXPECT_EQ(MatchTbl::initialize(""), 0);
    EXPECT_TRUE(MatchTbl::isInitialized());
}

TEST(MatchTblParse, KeepsEveryConjunctionAndRowInFileOrder)
{
    const std::vector<unsigned char> bytes = testkit::serializeMessage(sampleTable());
    MatchTbl table;
    ASSERT_TRUE(table.parse(bytes.data(), bytes.size()));
    EXPECT_EQ(table.getDelimiter(), "-");
    EXPECT_EQ(table.getConjunctions(), (std::vector<std::string>{" of ", " and ", "unused"}));
    ASSERT_EQ(table.getRows().size(), 4u);
    EXPECT_EQ(table.getRows().front().getSlotOneSuffix(), "fire");
    EXPECT_EQ(table.getRows().back().getMatchSuffix(), "Split");
    // The first and the last row, and names beside them.
    EXPECT_EQ(table.findData("x-fire", "y-wind"), &table.getRows()[0]);
    EXPECT_EQ(table.findData("x-c", "y-a-b"), &table.getRows()[3]);
    // Suffixes must be equal in full: "a" is only the beginning of "a-b", and "fir" below only
    // that of "fire".
    EXPECT_EQ(table.findData("x-c", "y-a"), nullptr);
    EXPECT_EQ(table.findData("x-wind", "y-fir"), nullptr);
}

TEST(MatchTblParse, AnEmptyDelimiterMakesEveryPrefixEmptyAndEverySuffixTheWholeName)
{
    prefix_matchtbl::data::Table source = testkit::prefixTable("", {"+", "="});
    testkit::addPrefixMatch(source, "ab", "cd", 1, "z");
    const std::vector<unsigned char> bytes = testkit::serializeMessage(source);
    MatchTbl table;
    ASSERT_TRUE(table.parse(bytes.data(), bytes.size()));
    EXPECT_EQ(table.getPrefix("ab"), "");
    EXPECT_EQ(table.getSuffix("ab"), "ab");
    const prefix_matchtbl::TableData* pRow = table.findData("cd", "ab");
    ASSERT_NE(pRow, nullptr);
    // Both prefixes are empty, so only the two conjunctions and the row's word remain.
    EXPECT_EQ(table.combineName(*pRow, "cd", "ab"), "+=z");
}

TEST(MatchTblParse, PrefixAndSuffixSplitAtTheFirstDelimiter)
{
    const std::vector<unsigned char> bytes = testkit::serializeMessage(sampleTable());
    MatchTbl table;
    ASSERT_TRUE(table.parse(bytes.data(), bytes.size()));
    EXPECT_EQ(table.getPrefix("a-b-c"), "a");
    EXPECT_EQ(table.getSuffix("a-b-c"), "b-c");
    // A name without the delimiter has neither part; it does not become a prefix as a whole.
    EXPECT_EQ(table.getPrefix("abc"), "");
    EXPECT_EQ(table.getSuffix("abc"), "");
    EXPECT_EQ(table.getPrefix("-c"), "");
    EXPECT_EQ(table.getSuffix("a-"), "");
}

TEST(MatchTblParse, ARefusedTableStaysEmpty)
{
    MatchTbl table;
    EXPECT_FALSE(table.parse(nullptr, 0));
    EXPECT_TRUE(table.getRows().empty());
    EXPECT_TRUE(table.getConjunctions().empty());
    const prefix_matchtbl::data::Table source = sampleTable();
    // The row is built from the source message because the refused table has none. Without
    // conjunctions combineName gives an empty name.
    EXPECT_EQ(table.combineName(prefix_matchtbl::TableData(source.data(0)), "a-fire", "b-wind"), "");
}

} // namespace
