#include "gift/GiftSortTable.h"

#include "system/localize/LocalizeText.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GiftSortTableTest : public ::testing::Test {
protected:
    void load(const std::string& sortObject)
    {
        const std::string text = R"({"giftSortType": )" + sortObject + "}";
        m_harness.addPackageFile("json_resource/gift_text.json", text);
        jqv::LocalizeText::initialize({"./json_resource/gift_text.json"});
    }

    ~GiftSortTableTest() override { jqv::LocalizeText::terminate(); }

    engine::testing::Harness m_harness;
};

TEST_F(GiftSortTableTest, ReadsRowsUntilOneIsMissingOrEnds)
{
    struct Case {
        const char* object;
        std::size_t rows;
    };
    const Case cases[] = {
        {R"({"record_1": {"sortTypeID": 1, "typeName": "t1", "lineName": "By date", "selectedName": "Date"},
             "record_2": {"sortTypeID": 2, "lineName": "By expiry", "selectedName": "Expiry"},
             "record_3": {"sortTypeID": -1}, "record_4": {"sortTypeID": 1}})",
         2},
        {R"({"record_1": {"sortTypeID": 1}, "record_3": {"sortTypeID": 2}})", 1},
        {R"({"record_1": {"sortTypeID": "1"}})", 0},
        {R"({"record_1": {"sortTypeID": 1e300}})", 0},
        {R"([1, 2])", 0},
    };
    for (const Case& c : cases) {
        load(c.object);
        const auto pTable = jqv::GiftSortTable::create();
        EXPECT_EQ(pTable->getTable().size(), c.rows) << c.object;
        jqv::LocalizeText::terminate();
    }
}

TEST_F(GiftSortTableTest, KeepsTheTextsOfEachRowAndEmptyForAbsentOnes)
{
    load(R"({"record_1": {"sortTypeID": 1, "typeName": "t1", "lineName": "By date", "selectedName": "Date"},
             "record_2": {"sortTypeID": 2, "lineName": "By expiry"}})");
    const auto pTable = jqv::GiftSortTable::create();
    ASSERT_EQ(pTable->getTable().size(), 2u);
    const jqv::GiftSortTable::GiftSortRecord& first = pTable->getTable()[0];
    EXPECT_EQ(first.sortTypeID, 1);
    EXPECT_EQ(first.typeName, "t1");
    EXPECT_EQ(first.lineName, "By date");
    EXPECT_EQ(first.selectedName, "Date");
    EXPECT_EQ(pTable->getTable()[1].selectedName, "");
    EXPECT_EQ(pTable->findByLineName("By expiry"), &pTable->getTable()[1]);
    EXPECT_EQ(pTable->findBySortTypeID(3), nullptr);
}

TEST_F(GiftSortTableTest, CapsTheRowsOfALongTable)
{
    std::string object = "{";
    for (int n = 1; n <= 40; ++n) {
        object +=
            (n > 1 ? "," : "") + std::string("\"record_") + std::to_string(n) + "\": {\"sortTypeID\": 1}";
    }
    load(object + "}");
    EXPECT_EQ(jqv::GiftSortTable::create()->getTable().size(),
              static_cast<std::size_t>(jqv::GiftSortTable::kMaxSortRows));
}

} // namespace
