/*
 * Checks how the sort table is read from the localized texts, and where reading stops when rows
 * are absent, malformed or too many. Each case lives in a directory of its own: add puts it into
 * the package before the game starts, and use then switches the loaded texts to it.
 */
#include "GiftFixture.h"

#include "gift/GiftSortTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GiftSortTableTest : public GiftFixture {
protected:
    // The sort object as the "gift_text" table of its own directory.
    void add(const std::string& directory, const std::string& sortObject)
    {
        package().file("json_resource/" + directory + "/gift_text.json",
                       R"({"giftSortType": )" + sortObject + "}");
    }

    static void use(const std::string& directory)
    {
        // The texts loaded before are dropped first, so a case cannot see rows of the one before
        // it.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/" + directory + "/gift_text.json"});
    }
};

TEST_F(GiftSortTableTest, ReadsRowsUntilOneIsMissingOrEnds)
{
    struct Case {
        const char* directory;
        const char* object;
        std::size_t rows;
    };
    // Forty good rows, more than the table takes. The string has to outlive the cases, which keep
    // a bare pointer into it.
    std::string many = "{";
    for (int n = 1; n <= 40; ++n) {
        many += (n > 1 ? "," : "") + std::string("\"record_") + std::to_string(n) + "\": {\"sortTypeID\": 1}";
    }
    many += "}";
    // Rows are read by number from record_1. An id of -1 ends the table, so record_4 is not
    // reached, and a gap ends it likewise. An id given as text, one too large for an int, or a
    // list in place of the object yields no rows.
    const Case cases[] = {
        {"ended",
         R"({"record_1": {"sortTypeID": 1, "typeName": "t1", "lineName": "By date", "selectedName": "Date"},
             "record_2": {"sortTypeID": 2, "lineName": "By expiry", "selectedName": "Expiry"},
             "record_3": {"sortTypeID": -1}, "record_4": {"sortTypeID": 1}})",
         2},
        {"gap", R"({"record_1": {"sortTypeID": 1}, "record_3": {"sortTypeID": 2}})", 1},
        {"text", R"({"record_1": {"sortTypeID": "1"}})", 0},
        {"huge", R"({"record_1": {"sortTypeID": 1e300}})", 0},
        {"array", R"([1, 2])", 0},
        {"many", many.c_str(), static_cast<std::size_t>(jqv::GiftSortTable::kMaxSortRows)},
    };
    for (const Case& c : cases) {
        add(c.directory, c.object);
    }
    startGift();
    for (const Case& c : cases) {
        use(c.directory);
        EXPECT_EQ(jqv::GiftSortTable::create()->getTable().size(), c.rows) << c.directory;
    }
    EXPECT_TRUE(log().contains("[GiftSortTable] rows after 32 ignored"));
}

TEST_F(GiftSortTableTest, KeepsTheTextsOfEachRowAndEmptyForAbsentOnes)
{
    add("texts",
        R"({"record_1": {"sortTypeID": 1, "typeName": "t1", "lineName": "By date", "selectedName": "Date"},
             "record_2": {"sortTypeID": 2, "lineName": "By expiry"}})");
    startGift();
    use("texts");
    const auto pTable = jqv::GiftSortTable::create();
    ASSERT_EQ(pTable->getTable().size(), 2u);
    const jqv::GiftSortTable::GiftSortRecord& first = pTable->getTable()[0];
    EXPECT_EQ(first.sortTypeID, 1);
    EXPECT_EQ(first.typeName, "t1");
    EXPECT_EQ(first.lineName, "By date");
    EXPECT_EQ(first.selectedName, "Date");
    EXPECT_EQ(pTable->getTable()[1].selectedName, "");
    // The result is compared by address: the search hands out the table's own row and not a copy,
    // and null when no row matches.
    EXPECT_EQ(pTable->findByLineName("By expiry"), &pTable->getTable()[1]);
    EXPECT_EQ(pTable->findBySortTypeID(3), nullptr);
}

} // namespace
