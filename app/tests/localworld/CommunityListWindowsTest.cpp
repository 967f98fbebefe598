/*
 * Fills a clan row and a party list with made-up members and reads the labels and buttons they
 * show. The clan test parses member JSON into a ClanMemberInfo and builds a row directly from its
 * first entry. The party test goes the longer way: it gives the PartyManager a party, prepares a
 * web answer, creates the list and waits for its report before it looks at the rows. Both managers
 * are reached through singletons.
 */
#include "localworld/CommunityListWindows.h"

#include "game/tests/community/CommunityBoardFixture.h"

#include "base/utility/CoreJsonUtility.h"
#include "community/ClanList.h"
#include "community/ClanListItem.h"
#include "community/PartyList.h"
#include "community/PartyRecord.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/PartyManager.h"
#include "community_model/clan/ClanManager.h"
#include "community_model/clan/ClanMemberInfo.h"
#include "protocol/login_social_field/t_GmPartySyncInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using communitytest::answered;
using communitytest::kOwnCUID;
using communitytest::record;

// In decimal this is 38654705665, so the remainder by 1000 used for the expected names is 665 and
// the name reads "C665".
constexpr std::uint64_t kMember = 0x0000000900000001ull;

// The clan's and the party's lists and rows as the board opens them, over the world's own layouts and
// pictures.
class LocalWorldCommunityListWindowsTest : public communitytest::CommunityBoardFixture {
protected:
    void SetUp() override
    {
        for (const auto& [path, bytes] : vardel::localworld::communityListWindows()) {
            // Layout scripts go to the layouts and everything else into the package. The length
            // test keeps size() - 4 from wrapping round on short paths: "a.lua" has 5 characters
            // and is compared from position 1.
            if (path.size() > 4 && path.compare(path.size() - 4, 4, ".lua") == 0) {
                m_layouts[path] = bytes;
            } else {
                package().file(path, bytes);
            }
        }
        startViews();
        jqv::ClanManager::getInstance()->initialize();
    }

    // Pairs with initialize() in SetUp(), since the manager is a singleton that outlives the
    // fixture.
    void TearDown() override { jqv::ClanManager::getInstance()->terminate(); }
};

TEST_F(LocalWorldCommunityListWindowsTest, TheClanListAndAMembersRowShowTheMembersRankNameAndPower)
{
    const engine::RefPtr<jqv::ClanList> pList(jqv::ClanList::create(container()));
    ASSERT_TRUE(pList);

    engine::RefPtr<jqv::ClanMemberInfo> pInfo(jqv::ClanMemberInfo::create());
    tavol::JSON::Value members;
    // The first piece leaves the body's entry open after "base":, record() supplies that object,
    // and the last piece closes the entry, the array and the whole.
    ASSERT_TRUE(
        jqv::json::parse(members, R"({"header":{"listmax":30},"body":[{"unique":{"titleid":1},"base":)" +
                                      record(kMember, 640) + "}]}"));
    pInfo->updateClanMemberInfoList(members);
    // Stops before at(0) is used on a list that might be empty.
    ASSERT_EQ(pInfo->getMemberCount(), 1);
    const engine::RefPtr<jqv::ClanListItem> pRow(
        jqv::ClanListItem::create(pInfo->getMemberList()->at(0).get(), 0));
    ASSERT_TRUE(pRow);
    // The rank differs from the 0 passed to create(), so the label is shown to follow setRank().
    pRow->setRank(2);
    EXPECT_EQ(text(pRow->getGUIRoot(), "labelName"), "C" + std::to_string(kMember % 1000));
    EXPECT_EQ(text(pRow->getGUIRoot(), "labelOverallPower"), "640");
    EXPECT_EQ(text(pRow->getGUIRoot(), "labelRank"), "2");
    pList->releaseClanList();
}

TEST_F(LocalWorldCommunityListWindowsTest, ThePartyListShowsItsMembersRowsWithTheirChannelsAndTheLeaveButton)
{
    GmClProto::t_arrGmPartyMemberInfo party;
    for (const std::uint64_t cuid : {kOwnCUID, kMember}) {
        party.add(GmClProto::t_GmPartyMemberInfo(jqv::community::toCUID(cuid)));
    }
    // The party is made known before the list is created, so the list finds the manager already
    // holding it.
    jqv::PartyManager::getInstance()->receivePartySyncInfo(GmClProto::t_GmPartySyncInfo(
        GmClProto::t_GmPartyUID(3, 4), jqv::community::toCUID(kOwnCUID), 4, 6, party));
    // Builds one entry of the answer's body; the channel is written as a bare number and the
    // record becomes its "base" object.
    const auto member = [](std::uint64_t cuid, int power, int channel) {
        return R"({"unique":{"channelnumber":)" + std::to_string(channel) + R"(},"base":)" +
               record(cuid, power) + "}";
    };
    // The answer is prepared before the list exists, so a request made as early as create()
    // already finds it.
    m_web.answer(
        "/api/members/" + std::to_string(kOwnCUID),
        answered(200, R"({"ownerinfo":{"partyuid":"1","cuid":"1","name":"Lead"},"list":{"header":{},)"
                      R"("body":[)" +
                          member(kOwnCUID, 700, 2) + "," + member(kMember, 500, 12) + "]}}"));
    const engine::RefPtr<jqv::PartyList> pList(jqv::PartyList::create(m_pStage, container()));
    ASSERT_TRUE(pList);
    pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    // The rows are read only after the first report has reached the sink; if none comes, the test
    // ends here.
    ASSERT_TRUE(runUntil([&] { return !m_pSink->reports.empty(); }));

    // The count is checked first because the second row is taken by index below.
    ASSERT_EQ(pList->getRows().size(), 2u);
    const jqv::gui::Component* pMemberRow = pList->getRows()[1]->getGUIRoot();
    EXPECT_EQ(text(pMemberRow, "labelName"), "C" + std::to_string(kMember % 1000));
    // The own entry has channel 2 and this member 12, so a row filled from the wrong entry would
    // show.
    EXPECT_EQ(text(pMemberRow, "labelRoomNumber"), "12");
    EXPECT_EQ(text(pMemberRow, "labelJobLevel"), "12");
    EXPECT_TRUE(visible(pList->getRoot(), "btnOut"));
    EXPECT_TRUE(visible(pList->getRoot(), "btnChangeMaxMember"));
    pList->releasePartyList();
}

} // namespace
