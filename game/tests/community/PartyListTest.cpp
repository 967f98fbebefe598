/*
 * Runs a PartyList against a test web server and, where a test logs in, a test game connection.
 * Membership comes from PartyManager through syncParty(), the details of the members come from the
 * web answer at memberPath(), and the list tells its owner of each load through a report in
 * m_pSink. Both sources have to be set before open(), because creating the list already sends the
 * first request. A later syncParty() makes the open list load again, so the next answer has to be
 * in place before it.
 */
#include "CommunityBoardFixture.h"

#include "community/PartyList.h"
#include "community/PartyRecord.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/PartyManager.h"
#include "gui/Button.h"
#include "gui/ScrollArea.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "protocol/login_social_field/t_GmPartySyncInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityBoardFixture;
using communitytest::halves;
using communitytest::kOwnCUID;
using communitytest::record;
using communitytest::Report;
using jqv::PartyList;

constexpr std::uint64_t kFriend = 0x0000000900000001ull;
constexpr std::uint64_t kOther = 0x0000000900000002ull;
constexpr std::uint64_t kParty = 0x0000000300000004ull;
// The two requests are looked for among the messages the client sent; the two responses head the
// messages a test sends back.
constexpr std::uint32_t kPartyLeaveReq = 0xff3f2866;
constexpr std::uint32_t kPartyChangeMaxReq = 0xd51cc1c2;
constexpr std::uint32_t kPartyLeaveResponse = 0x56c8d377;
constexpr std::uint32_t kPartyChangeMaxResponse = 0x2b7d3b8c;

// Builds one entry of the answer's body array. The channel sits beside the character record, not
// inside it, and is what the row shows as its room number.
std::string member(std::uint64_t cuid, int power, int channel = 3)
{
    return R"({"unique":{"channelnumber":)" + std::to_string(channel) + R"(},"base":)" + record(cuid, power) +
           "}";
}

// Wraps the entries in the full answer. The owner block is the same for every party, so nothing
// about the leader can be varied here. No members give an empty body array.
std::string partyAnswer(const std::vector<std::string>& members)
{
    std::string body;
    for (const std::string& one : members) {
        // The comma goes in front of every entry but the first: two entries a and b make "a,b",
        // with no comma at the end that would spoil the JSON.
        body += (body.empty() ? "" : ",") + one;
    }
    return R"({"ownerinfo":{"partyuid":"1","cuid":"1","name":"Lead"},"list":{"header":{},"body":[)" + body +
           "]}}";
}

// Hands PartyManager a party as if the game server had synchronised it. The order of the ids
// matters, as the list asks for the members in that order. The default maximum of 4 leaves room to
// raise it, while 6 is the value at which the list shows its mark instead of the button.
void syncParty(const std::vector<std::uint64_t>& members, unsigned maximum = 4)
{
    GmClProto::t_arrGmPartyMemberInfo list;
    for (const std::uint64_t cuid : members) {
        list.add(GmClProto::t_GmPartyMemberInfo(jqv::community::toCUID(cuid)));
    }
    const auto party = halves(kParty);
    jqv::PartyManager::getInstance()->receivePartySyncInfo(
        GmClProto::t_GmPartySyncInfo(GmClProto::t_GmPartyUID(party.first, party.second),
                                     jqv::community::toCUID(kOwnCUID), maximum, 6, list));
}

class PartyListTest : public CommunityBoardFixture {
protected:
    void SetUp() override { startViews(); }

    void TearDown() override
    {
        // Tests that never fill m_pList leave it null. TearDown runs before the fixture is
        // destroyed, so the sink the list reports to still exists while the list is released.
        if (m_pList) {
            m_pList->releasePartyList();
        }
    }

    // Creates the list and runs frames until the sink holds the given number of reports in total,
    // not that many new ones. Null means either that the list was not made or that the reports did
    // not come. The pointer is owned by m_pList.
    PartyList* open(std::size_t reports = 1)
    {
        m_pList = PartyList::create(m_pStage, container());
        if (!m_pList) {
            return nullptr;
        }
        // Attached before the first frame is run, so that the report of the first load has
        // somewhere to go.
        m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
        return runUntil([&] { return m_pSink->reports.size() >= reports; }) ? m_pList.get() : nullptr;
    }

    // The character ids in the order of the rows, which is how the tests check both sorting and
    // count. Needs an open list.
    std::vector<std::uint64_t> rows() const
    {
        std::vector<std::uint64_t> ids;
        for (const auto& pRow : m_pList->getRows()) {
            ids.push_back(pRow->getBody()->getCommunityInfo().getCUIDto64());
        }
        return ids;
    }

    jqv::gui::Button* button(const std::string& name) const
    {
        return m_pList->getRoot()->findChildComponentByName<jqv::gui::Button>(name);
    }

    // The path without its query: an answer registered here also serves the requests that carry
    // members and requester_cuid.
    std::string memberPath() const { return "/api/members/" + std::to_string(kOwnCUID); }

    engine::RefPtr<PartyList> m_pList;
};

TEST_F(PartyListTest, AsksForTheSynchronisedMembersAndShowsThemByPowerWithTheLeaveButton)
{
    syncParty({kOwnCUID, kFriend, kOther});
    // The answer's order, friend, own, other, differs from both the synchronised order and the
    // expected row order, so neither can pass for sorting.
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kFriend, 500, 12), member(kOwnCUID, 700),
                                                          member(kOther, 500)})));
    ASSERT_TRUE(open());
    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The ids are joined in synchronised order, and the comma between them is sent percent-encoded
    // as %2C.
    EXPECT_EQ(requests[0].target, memberPath() + "?members=" + std::to_string(kOwnCUID) + "%2C" +
                                      std::to_string(kFriend) + "%2C" + std::to_string(kOther) +
                                      "&requester_cuid=" + std::to_string(kOwnCUID));
    // Power 700 comes first. The two members with 500 tie, and the higher id, kOther, goes ahead
    // although the answer named kFriend first.
    EXPECT_EQ(rows(), (std::vector<std::uint64_t>{kOwnCUID, kOther, kFriend}));
    // The second value of a report is the number of rows and the third the status of the web
    // answer.
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{2, 3, 200, true, 0}}));
    const jqv::gui::Component* pFriendRow = m_pList->getRows()[2]->getGUIRoot();
    EXPECT_EQ(text(pFriendRow, "labelRoomNumber"), "12");
    EXPECT_EQ(text(pFriendRow, "labelJobLevel"), "12");
    EXPECT_FALSE(visible(pFriendRow, "imageLeader"));
    EXPECT_TRUE(m_pList->getRows()[0]->isLeader()) << "the row keeps the leader it was made with";
    EXPECT_TRUE(visible(m_pList->getRoot(), "btnOut"));
    EXPECT_TRUE(visible(m_pList->getRoot(), "btnChangeMaxMember"));
    EXPECT_FALSE(visible(m_pList->getRoot(), "MaxMemberImage"));
    EXPECT_FALSE(visible(m_pList->getRoot(), "btnRelease"));
    EXPECT_TRUE(button("btnOut")->isTouchEnabled());
}

TEST_F(PartyListTest, AMaximumAtItsLimitShowsItsMarkAndAPartyOfOneShowsNoRowsAndNoUsableButtons)
{
    syncParty({kOwnCUID, kFriend}, 6);
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700)})));
    ASSERT_TRUE(open());
    EXPECT_TRUE(visible(m_pList->getRoot(), "MaxMemberImage"));
    EXPECT_FALSE(visible(m_pList->getRoot(), "btnChangeMaxMember"));

    // Replaced before the synchronisation, which sends the next request by itself.
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kOwnCUID, 700)})));
    syncParty({kOwnCUID});
    ASSERT_TRUE(runUntil([&] { return m_pSink->reports.size() >= 2; }));
    EXPECT_EQ(m_web.requests().size(), 2u) << "a synchronisation reloads";
    // The answer does hold the own character, but a party of one is shown as no party.
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(m_pList->getRoot()->findChildComponentByName("scrollAreaList")->isVisible());
    EXPECT_FALSE(button("btnOut")->isTouchEnabled());
    EXPECT_EQ(m_pSink->reports.back(), (Report{2, 0, 200, true, 0}));
}

TEST_F(PartyListTest, WithoutAnOwnPartyItAsksForNoMembersAndAFailedAnswerEmptiesTheList)
{
    // No syncParty() has run, so the path ends without an id and the members parameter is empty.
    // The requester is still named.
    m_web.answer("/api/members/", answered(503, ""));
    ASSERT_TRUE(open());
    EXPECT_EQ(m_web.requests().at(0).target,
              "/api/members/?members=&requester_cuid=" + std::to_string(kOwnCUID));
    // A failed load is reported too, with no rows and its status; open() depends on that to
    // return.
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{2, 0, 503, true, 0}}));
}

TEST_F(PartyListTest, WithoutAConnectionAButtonPressSendsNothingAndTheButtonsComeBackAtOnce)
{
    syncParty({kOwnCUID, kFriend});
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700)})));
    ASSERT_TRUE(open());
    // There is no logIn() before this press. The checks follow without a frame in between, so the
    // buttons must be back by the time the call returns.
    m_pList->callbackBtnOut(nullptr, nullptr);
    EXPECT_FALSE(m_pList->isBusy());
    EXPECT_TRUE(button("btnOut")->isTouchEnabled());
}

TEST_F(PartyListTest, ALeavePressSendsOnceUntilItsAnswerWhichReloadsAndARaisedMaximumOnlyRelaysOut)
{
    logIn();
    syncParty({kOwnCUID, kFriend});
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700)})));
    ASSERT_TRUE(open());
    // Three presses with no frame between them: the first makes the list busy, and the second
    // leave and the raise must then be ignored.
    m_pList->callbackBtnOut(nullptr, nullptr);
    m_pList->callbackBtnOut(nullptr, nullptr);
    m_pList->callbackBtnChangeMaxMember(nullptr, nullptr);
    ASSERT_TRUE(waitFor(kPartyLeaveReq, 1));
    // Gives a wrongly sent second request a few frames to arrive before the count is taken.
    harness().step(5);
    ASSERT_EQ(received(kPartyLeaveReq).size(), 1u) << "one request per press, none while busy";
    EXPECT_TRUE(received(kPartyChangeMaxReq).empty());
    testkit::GameProcedureReader leave = received(kPartyLeaveReq)[0];
    EXPECT_EQ(leave.i32(), halves(kParty).first);
    EXPECT_EQ(leave.i32(), halves(kParty).second);
    EXPECT_TRUE(m_pList->isBusy());

    // Counted before the answer goes out, so that the reload shows as exactly one more.
    const std::size_t requests = m_web.requests().size();
    send(testkit::GameProcedureWriter(kPartyLeaveResponse)
             .i32(halves(kParty).first)
             .i32(halves(kParty).second)
             .i32(1));
    // The request reaches the server before its answer is reported, so both are awaited. The first
    // report is the one from open().
    ASSERT_TRUE(
        runUntil([&] { return m_web.requests().size() == requests + 1 && m_pSink->reports.size() >= 2; }));
    EXPECT_FALSE(m_pList->isBusy());

    // Accepted only because the leave answer has ended the busy state.
    m_pList->callbackBtnChangeMaxMember(nullptr, nullptr);
    ASSERT_TRUE(waitFor(kPartyChangeMaxReq, 1));
    send(testkit::GameProcedureWriter(kPartyChangeMaxResponse)
             .i32(halves(kParty).first)
             .i32(halves(kParty).second)
             .u32(5)
             .i32(1));
    ASSERT_TRUE(runUntil([&] { return !m_pList->isBusy(); }));
    harness().step(5);
    EXPECT_EQ(m_web.requests().size(), requests + 1) << "a raised maximum asks for no members";
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(PartyListTest, OfTwoOverlappingMemberRequestsOnlyTheNewerAnswerIsShown)
{
    syncParty({kOwnCUID, kFriend});
    // The older answer has three members and the newer two, so the row count tells which one is
    // shown.
    testkit::HttpAnswer older =
        answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700), member(kOther, 1)}));
    older.delay = std::chrono::milliseconds(150);
    m_web.answerInTurn(memberPath(),
                       {older, answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700)}))});
    // Not through open(), which would wait for the first report and so leave no overlap.
    m_pList = PartyList::create(m_pStage, container());
    ASSERT_TRUE(m_pList);
    m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    // The first request must have reached the server before the second is caused, or the delayed
    // answer could go to the wrong one.
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    syncParty({kOwnCUID, kFriend});
    ASSERT_TRUE(runUntil([&] { return !m_pSink->reports.empty(); }));
    EXPECT_EQ(rows().size(), 2u);
    // The condition never holds, so this only lets time pass, enough for the answer held back by
    // 150 ms to arrive.
    harness().runUntil([] { return false; }, 100000, std::chrono::milliseconds(600));
    EXPECT_EQ(rows().size(), 2u) << "the older answer came last and was dropped";
    EXPECT_EQ(m_pSink->reports.size(), 1u);
}

TEST_F(PartyListTest, AClosedPopupWithADetailUpdatesTheFavouriteMarkOfThatMember)
{
    syncParty({kOwnCUID, kFriend});
    m_web.answer(memberPath(), answered(200, partyAnswer({member(kFriend, 500), member(kOwnCUID, 700)})));
    ASSERT_TRUE(open());
    const jqv::gui::Component* pFriendRow = m_pList->getRows()[1]->getGUIRoot();
    // The two calls differ in the last flag alone, and the mark follows it. The row is looked up
    // once, so the change has to reach the existing row.
    m_pList->callbackCommunityJoinClose(jqv::CommunityJoinCloseInfo::create(kFriend, true, true, false));
    EXPECT_FALSE(visible(pFriendRow, "imageFavorite"));
    m_pList->callbackCommunityJoinClose(jqv::CommunityJoinCloseInfo::create(kFriend, true, true, true));
    EXPECT_TRUE(visible(pFriendRow, "imageFavorite"));
}

TEST_F(PartyListTest, ALayoutWithoutTheRaiseButtonStillMakesAList)
{
    m_layouts[PartyList::kLayoutPath] = communitytest::layouts::partyList({"btnChangeMaxMember"});
    // SetUp() has already started the views with the full layout; they are started again to take
    // up the one without the button.
    startViews();
    EXPECT_NE(PartyList::create(m_pStage, container()), nullptr);
}

} // namespace
