/*
 * Checks that a group search result looks up its labels when it is constructed and keeps them as
 * text. The setting's receive methods are called directly, giving one table that loads and one
 * that fails.
 */
#include "chat/GroupSearchGroupInfo.h"

#include "chat/GroupAttributeSetting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::chat::ChatWebApiRequester;
using jqv::chat::GroupAttribute;
using jqv::chat::GroupAttributeSetting;
using jqv::chat::GroupSearchGroupInfo;

// The recruiting state comes first, as in GroupAttribute, so found(1, 3) has state 1 and
// atmosphere 3.
ChatWebApiRequester::SearchGroupInfoElement found(unsigned recruitingState, unsigned atmosphere)
{
    ChatWebApiRequester::SearchGroupInfoElement element;
    element.address = jqv::chat::Group({32, 9});
    element.name = "Fans club";
    element.memberCount = 4;
    element.owner.cuid = 505;
    element.attribute = GroupAttribute(recruitingState, atmosphere, "all welcome");
    return element;
}

TEST(GroupSearchGroupInfoTest, LabelsComeFromTheTablesOnceAndAreEmptyForUnknownIdsOrAbsentTables)
{
    auto pSetting = std::make_shared<GroupAttributeSetting>();
    pSetting->receiveAtmosphereTable(200, R"([{"id":2,"label":"Calm"},{"id":3,"label":"Lively"}])");
    pSetting->receiveRecruitingStateTable(500, "");

    const GroupSearchGroupInfo known(found(1, 3), 20, pSetting);
    EXPECT_EQ("Lively", known.atmosphereLabel());
    EXPECT_EQ("", known.recruitingStateLabel()) << "the recruiting-state table is absent";
    EXPECT_EQ(20U, known.maxMemberCount());
    EXPECT_EQ(505U, known.ownerCUID());
    EXPECT_EQ("32.9", known.group().toString());

    EXPECT_EQ("", GroupSearchGroupInfo(found(1, 9), 20, pSetting).atmosphereLabel());
    // The new answer replaces the table, in which id 3 now reads "Loud". Results built earlier
    // keep the old label, so they have to be built again to show a changed table.
    pSetting->receiveAtmosphereTable(200, R"([{"id":3,"label":"Loud"}])");
    EXPECT_EQ("Lively", known.atmosphereLabel()) << "resolved once, at construction";
}

} // namespace
