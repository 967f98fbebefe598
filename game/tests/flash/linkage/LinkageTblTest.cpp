/*
 * Checks the lookups of a fixed table of 82 named items, by number, by exact name and by names
 * that carry a suffix. The table is static and shared: init fills it and term empties it, so the
 * item lookups belong between the two, and once it is emptied they find nothing. Lookups return
 * pointers to the table's own entries, or null. The short names and file prefixes are read from
 * separate tables that need no init.
 */
#include "flash/linkage/LinkageTbl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::LinkageTbl;

class LinkageTblTest : public testing::Test {
protected:
    // Fills the shared table afresh for each test and empties it afterwards, so no test depends on
    // another.
    LinkageTblTest() { LinkageTbl::init(); }
    ~LinkageTblTest() override { LinkageTbl::term(); }
};

TEST_F(LinkageTblTest, ItemsAreNumberedByTheirRowFromOne)
{
    struct Row {
        unsigned int uid;
        const char* name;
        int kind;
        int category;
        int site;
        int partGroup;
        int base;
    };
    // A sample with both ends, 1 and 82, and the border at 62 and 63, where the names change from
    // "hum." to "enm." and kind from 0 to 1.
    const Row rows[] = {
        {1, "hum.Arm_hnc", 0, 1, 2, 0, 0},       {5, "hum.Back", 0, 5, 6, 3, 4},
        {24, "hum.Face_eq", 0, 1, 1, 7, 23},     {54, "hum.Upper", 0, 1, 2, 32, 53},
        {60, "hum.Sheath", 0, 6, 9, 38, 59},     {61, "hum.Shadow", 0, 0, 11, 39, 60},
        {62, "hum.Encount_s", 0, 0, 11, 40, 61}, {63, "enm.Upper", 1, 7, 11, 32, 53},
        {79, "enm.Neck", 1, 7, 11, 49, 68},      {82, "enm.Encount_s", 1, 7, 11, 40, 61},
    };
    for (const Row& row : rows) {
        const LinkageTbl::ItemObject* pItem = LinkageTbl::getItemFromUID(row.uid);
        ASSERT_NE(pItem, nullptr) << row.uid;
        EXPECT_EQ(pItem->uid, row.uid);
        EXPECT_EQ(pItem->name, row.name);
        EXPECT_EQ(pItem->kind, row.kind) << row.name;
        EXPECT_EQ(pItem->category, row.category) << row.name;
        EXPECT_EQ(pItem->site, row.site) << row.name;
        EXPECT_EQ(pItem->partGroup, row.partGroup) << row.name;
        EXPECT_EQ(pItem->base, row.base) << row.name;
    }
}

TEST_F(LinkageTblTest, EveryNameIsFoundUnderItsOwnNumber)
{
    for (unsigned int uid = 1; uid <= 82; ++uid) {
        const LinkageTbl::ItemObject* pItem = LinkageTbl::getItemFromUID(uid);
        ASSERT_NE(pItem, nullptr);
        // Comparing pointers also shows that no name occurs twice: of two entries with one name,
        // at least one would get the other back.
        EXPECT_EQ(LinkageTbl::findItem(pItem->name), pItem);
    }
}

TEST_F(LinkageTblTest, NumbersOutsideTheTableFindNothing)
{
    // Numbers start at 1, so 0 needs a check of its own: as an unsigned value, 0 - 1 wraps round
    // to the largest number. 83 is the first past the end.
    EXPECT_EQ(LinkageTbl::getItemFromUID(0), nullptr);
    EXPECT_EQ(LinkageTbl::getItemFromUID(83), nullptr);
    EXPECT_EQ(LinkageTbl::getItemFromUID(0xFFFFFFFFu), nullptr);
}

TEST_F(LinkageTblTest, NamesAreFoundWholeOrByThePartBeforeTheLastUnderscore)
{
    struct Case {
        const char* name;
        unsigned int uid;
    };
    // A uid of 0 means that nothing is found. The whole name is tried first, so "hum.Arm_hnc" is
    // found although "hum.Arm" is no item. Only one part is cut: "enm.Encount_s_y" gives
    // "enm.Encount_s", which is 82, but "enm.Encount_s_x_y" gives "enm.Encount_s_x", which is not
    // there. Case counts too, as "hum.upper" shows.
    const Case cases[] = {
        {"hum.Upper", 54},        {"hum.Upper_01", 54},
        {"hum.Arm_hnc", 1},       {"hum.Arm_hnc_walk", 1},
        {"enm.Encount_s_x_y", 0}, {"enm.Encount_s_y", 82},
        {"hum.Upperx", 0},        {"", 0},
        {"hum.Arm", 0},           {"_", 0},
        {"hum.upper", 0},
    };
    for (const Case& entry : cases) {
        const LinkageTbl::ItemObject* pItem = LinkageTbl::getItemFromName(entry.name);
        EXPECT_EQ(pItem ? pItem->uid : 0u, entry.uid) << entry.name;
    }
}

TEST_F(LinkageTblTest, TheExactLookupNeverCutsTheName)
{
    EXPECT_EQ(LinkageTbl::findItem("hum.Upper_01"), nullptr);
    EXPECT_EQ(LinkageTbl::findItem(""), nullptr);
    // This lookup goes only by the part before the last underscore. "hum.Upper" has none and fails
    // although it is an item, while "hum.Hair_bk2_run" is cut to "hum.Hair_bk2", number 28.
    EXPECT_EQ(LinkageTbl::getItemFromFullName("hum.Upper"), nullptr);
    ASSERT_NE(LinkageTbl::getItemFromFullName("hum.Hair_bk2_run"), nullptr);
    EXPECT_EQ(LinkageTbl::getItemFromFullName("hum.Hair_bk2_run")->uid, 28u);
}

// Stands outside the fixture because it has to make its lookups after term.
TEST(LinkageTblLifetime, AnEmptiedTableFindsNothing)
{
    LinkageTbl::init();
    LinkageTbl::term();
    EXPECT_EQ(LinkageTbl::getItemFromUID(1), nullptr);
    EXPECT_EQ(LinkageTbl::getItemFromName("hum.Upper"), nullptr);
}

} // namespace

namespace {

// Calls no init, unlike the item tests: these names do not depend on the item table.
TEST(LinkageTblShortNamesTest, PartFileNamesAreBuiltFromTheThreeTables)
{
    using jqv::PBID;
    using jqv::PCID;
    using jqv::PSID;
    EXPECT_EQ(LinkageTbl::getShortName(PBID{0}), "");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{14}), "fac");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{15}), "fac_ceo");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{53}), "upr");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{58}), "wpn");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{59}), "shth");
    EXPECT_EQ(LinkageTbl::getShortName(PBID{68}), "nek");
    EXPECT_EQ(LinkageTbl::getSiteShortName(PSID{0}), "h");
    EXPECT_EQ(LinkageTbl::getSiteShortName(PSID{8}), "f");
    EXPECT_EQ(LinkageTbl::getSiteShortName(PSID{11}), "");
    EXPECT_EQ(LinkageTbl::getFilePrefix(PCID{0}), "bod");
    EXPECT_EQ(LinkageTbl::getFilePrefix(PCID{4}), "");
    EXPECT_EQ(LinkageTbl::getFilePrefix(PCID{5}), "eqp");
    EXPECT_EQ(LinkageTbl::getFilePrefix(PCID{7}), "enm");
    // Outside the enumerations nothing is read past the tables.
    EXPECT_EQ(LinkageTbl::getShortName(PBID{69}), "");
    EXPECT_EQ(LinkageTbl::getSiteShortName(PSID{15}), "");
    EXPECT_EQ(LinkageTbl::getFilePrefix(PCID{8}), "");
}

} // namespace
