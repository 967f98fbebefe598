/*
 * Checks how the search parameters are written as JSON members for the group search requests. The
 * output has no enclosing braces, so it can be spliced into a larger object, and its keys come in
 * alphabetical order. Setters change only their own value, which stays until it is set again or
 * reset is called.
 */
#include "chat/GroupSearchParameters.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::GroupFilterTable;
using jqv::chat::GroupSearchParameters;

TEST(GroupSearchParametersTest, DefaultsSendTheEmptyFilterListAndNoOrder)
{
    const GroupSearchParameters parameters;
    EXPECT_EQ(R"("f": [], "p": 0, "v": 0)", parameters.toJson());
    EXPECT_EQ(R"("f": [], "v": 0)", parameters.toJsonForPageNumRequest());
}

TEST(GroupSearchParametersTest, TheSortAndAValidFilterAreSpliceableMembersInKeyOrder)
{
    GroupSearchParameters parameters;
    parameters.setSortID(2);
    parameters.setDescending(true);
    parameters.setAtmosphereFilter(GroupFilterTable::Filter("Lively", "color", "equal", 3));
    // This filter has a label but no comparison or value, so it is not valid and adds nothing to
    // the list.
    parameters.setRecruitingStateFilter(GroupFilterTable::Filter("Any state", "want_level"));
    EXPECT_EQ(R"("d": 1, "f": [{"equal": 3, "type": "color"}], "o": 2, "p": 0, "v": 0)", parameters.toJson());
    // The form for the page number request leaves out the page, the sort and its direction, and
    // keeps the filters.
    EXPECT_EQ(R"("f": [{"equal": 3, "type": "color"}], "v": 0)", parameters.toJsonForPageNumRequest());

    parameters.setPage(4);
    parameters.setExcludeMaxMemberCount(true);
    // With a sort still set, ascending order is written out as 0 and not left out.
    parameters.setDescending(false);
    parameters.setRecruitingStateFilter(GroupFilterTable::Filter("Open", "want_level", "equal", 1));
    EXPECT_EQ(R"("d": 0, "f": [{"equal": 3, "type": "color"}, {"equal": 1, "type": "want_level"}], )"
              R"("o": 2, "p": 4, "v": 1)",
              parameters.toJson());

    parameters.reset();
    EXPECT_EQ(R"("f": [], "p": 0, "v": 0)", parameters.toJson());
}

TEST(GroupSearchParametersTest, OnlyAFilterWithALabelAndAnObjectIsValid)
{
    EXPECT_FALSE(GroupFilterTable::Filter().isValid());
    EXPECT_FALSE(GroupFilterTable::Filter("Any mood", "color").isValid());
    const GroupFilterTable::Filter unnamed("", "color", "equal", 3);
    EXPECT_FALSE(unnamed.isValid());
    EXPECT_TRUE(unnamed.toJson().is_null()) << "the object is only built for a label";
    EXPECT_TRUE(GroupFilterTable::Filter("Calm", "color", "equal", 2).isValid());
}

} // namespace
