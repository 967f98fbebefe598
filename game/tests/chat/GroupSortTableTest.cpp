/*
 * Checks the table of sort orders for the group search, built from a JSON array. An entry is kept
 * only if its id is a number in the unsigned range, its label is text, both direction flags are
 * present and at least one of them is true.
 */
#include "chat/GroupSortTable.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::chat::GroupSortTable;

json11::Json parse(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

TEST(GroupSortTableTest, KeepsOnlyWellFormedEntriesThatAllowADirection)
{
    // Three of the ten entries survive: 2, 5 and 9. Entry 4 allows no direction and entry 8 lacks
    // a flag, which is not taken as false but drops the entry.
    const auto pTable = GroupSortTable::create(parse(R"([
        {"id": 2, "label": "Newest", "descendable": true, "ascendable": false},
        {"id": 4, "label": "Members", "descendable": false, "ascendable": false},
        {"id": 5, "label": "Members", "descendable": false, "ascendable": true},
        {"id": "6", "label": "Text id", "descendable": true, "ascendable": true},
        {"id": 7, "label": 3, "descendable": true, "ascendable": true},
        {"id": 8, "label": "No flag", "descendable": true},
        {"id": 1e300, "label": "Huge", "descendable": true, "ascendable": true},
        {"id": -1, "label": "Negative", "descendable": true, "ascendable": true},
        {"id": 4294967296, "label": "Above", "descendable": true, "ascendable": true},
        {"id": 9.7, "label": "Cut", "descendable": true, "ascendable": true}])"));
    ASSERT_TRUE(pTable);
    ASSERT_EQ(3U, pTable->sortInfos().size());
    const auto& infos = pTable->sortInfos();
    EXPECT_EQ(2U, infos[0].id);
    EXPECT_TRUE(infos[0].descendable && !infos[0].ascendable);
    EXPECT_EQ(5U, infos[1].id);
    EXPECT_EQ("Members", infos[1].label);
    EXPECT_EQ(9U, infos[2].id) << "a fraction keeps its integer part";
}

TEST(GroupSortTableTest, AValueThatIsNotAnArrayMakesNoTableAndLeavesALoadedOneAlone)
{
    EXPECT_FALSE(GroupSortTable::create(parse(R"({"id": 2})")));
    const auto pTable = GroupSortTable::create(
        parse(R"([{"id": 2, "label": "A", "descendable": true, "ascendable": true}])"));
    ASSERT_TRUE(pTable);
    // init checks the type before it touches the entries, so the loaded one survives. The empty
    // array below is a valid value and empties the table.
    EXPECT_FALSE(pTable->init(parse("3")));
    EXPECT_EQ(1U, pTable->sortInfos().size());
    EXPECT_TRUE(pTable->init(parse("[]")));
    EXPECT_TRUE(pTable->sortInfos().empty());
}

TEST(GroupSortTableTest, TheDefaultEntryMeansNoSort)
{
    const GroupSortTable::SortInfo none;
    // Zero is a valid sort id, so "no sort" has to be tested with isValid and not by comparing
    // with zero.
    EXPECT_FALSE(GroupSortTable::SortInfo::isValid(none.id));
    EXPECT_TRUE(GroupSortTable::SortInfo::isValid(0));
}

} // namespace
