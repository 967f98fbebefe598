/*
 * Checks the atmosphere and recruiting state tables, which turn a JSON array of id and label
 * objects into entries kept in input order. A bad element costs only itself, while a value that is
 * not an array is refused as a whole.
 */
#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupRecruitingStateTable.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::chat::GroupAtmosphereTable;
using jqv::chat::GroupRecruitingStateTable;

json11::Json parsed(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

// Keeps order and duplicates visible, which a lookup by id would hide.
std::vector<std::pair<unsigned, std::string>> entriesOf(const GroupAtmosphereTable& table)
{
    std::vector<std::pair<unsigned, std::string>> entries;
    for (const auto& info : table.atmosphereInfos()) {
        entries.emplace_back(info.id, info.label);
    }
    return entries;
}

TEST(GroupLabelTableTest, MalformedElementsAndIdsOutsideTheUnsignedRangeAreSkippedOneByOne)
{
    // Of the ten elements four survive. The id 4294967295 is the largest that fits and 4294967296
    // is one too many, while 2.7 is cut to 2. Converting a double outside the range to unsigned is
    // undefined in C++, so such ids have to be refused before the conversion.
    const auto pTable = GroupAtmosphereTable::create(
        parsed(R"([{"id":1,"label":"Calm"},{"id":"2","label":"x"},{"id":3},)"
               R"({"id":1e300,"label":"huge"},{"id":-1,"label":"negative"},{"id":4294967296,"label":"2^32"},)"
               R"({"id":4294967295,"label":"top"},{"id":2.7,"label":"cut"},{"id":1,"label":"again"},7])"));
    ASSERT_TRUE(pTable);
    EXPECT_EQ((std::vector<std::pair<unsigned, std::string>>{
                  {1, "Calm"}, {4294967295U, "top"}, {2, "cut"}, {1, "again"}}),
              entriesOf(*pTable));
    EXPECT_EQ("Calm", pTable->getInfo(1).label) << "the first of duplicate ids";
    const auto unknown = pTable->getInfo(9);
    EXPECT_EQ(0U, unknown.id);
    EXPECT_EQ("", unknown.label);
}

TEST(GroupLabelTableTest, OnlyAnArrayMakesOrRefillsATable)
{
    for (const char* text : {R"({"id":1,"label":"x"})", "null", "\"text\""}) {
        EXPECT_FALSE(GroupRecruitingStateTable::create(parsed(text))) << text;
    }
    GroupRecruitingStateTable table;
    ASSERT_TRUE(table.init(parsed(R"([{"id":1,"label":"Open"}])")));
    // A refused value leaves the loaded entries alone, whereas the empty array below is accepted
    // and clears them.
    EXPECT_FALSE(table.init(parsed(R"({"id":2,"label":"Closed"})")));
    ASSERT_EQ(1U, table.stateInfos().size());
    EXPECT_EQ("Open", table.getInfo(1).label);
    EXPECT_TRUE(table.init(parsed("[]")));
    EXPECT_TRUE(table.stateInfos().empty());
}

} // namespace
