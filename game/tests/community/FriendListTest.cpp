/*
 * Tests the friend list against canned web answers, from the request to the rows on screen. The
 * fixture creates the list over an answer, attaches a sink that records each update, and steps the
 * harness until a report arrives. Tests then compare three views of the same state: the reports,
 * the ranked row data, and the row items held by the scroller. View changes and popup results are
 * fed straight into the list's callbacks, so their effects are checked without stepping, while the
 * request and the button's rest time need steps.
 */
#include "CommunityBoardFixture.h"

#include "community/FriendList.h"
#include "community/FriendListItem.h"
#include "community_model/FriendManager.h"
#include "gui/Button.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityBoardFixture;
using communitytest::Report;
using jqv::FriendList;
using jqv::FriendListItem;

// Identifies the quest data request among the messages the test server received.
constexpr std::uint32_t kQuestSrcSet = 0x1db46367;
// Friend times are written relative to this moment; the expected login texts hold only if the list
// measures against the same now.
constexpr std::int64_t kNow = 1700000000;

// A friend logged in now (or out `away` seconds ago), with its quests and favourite flag.
std::string friendBase(std::uint64_t cuid, int power, std::int64_t away, const std::string& quests = "[]",
                       bool favorite = false)
{
    const std::int64_t logout = kNow - away;
    // Logged in is expressed as a login later than the logout: for away 0 the login is kNow + 1
    // and the logout kNow. Otherwise the login lies 100 seconds before the logout. A negative away
    // puts the logout in the future: -10 gives logout kNow + 10 and login kNow - 90, which still
    // counts as logged out.
    const std::int64_t login = away < 0 ? logout - 100 : (away == 0 ? kNow + 1 : logout - 100);
    return communitytest::record(cuid, power,
                                 R"(,"logintime":)" + std::to_string(login) + R"(,"logouttime":)" +
                                     std::to_string(away == 0 ? kNow : logout) + R"(,"quest":)" + quests +
                                     R"(,"favorite_friend":)" + (favorite ? "1" : "0"));
}

// The second half of a friend's entry in the answer. The favourites view orders by friendship, and
// the party label shows partySize.
std::string unique(int friendship, int partySize = 1)
{
    return R"({"friendship":)" + std::to_string(friendship) + R"(,"partysize":)" + std::to_string(partySize) +
           "}";
}

class FriendListTest : public CommunityBoardFixture {
protected:
    void SetUp() override { startViews(); }

    // m_pList stays null when a test never got a list, hence the check. A test that released its
    // list itself reaches this with the pointer still set, so releasing twice must stay harmless.
    void TearDown() override
    {
        if (m_pList) {
            m_pList->releaseFeiendList();
        }
    }

    // The answer is registered before the list exists, so the request cannot run ahead of it. The
    // sink is attached before the harness is stepped again. Returns null when the list could not
    // be created.
    FriendList* create(const std::string& answer)
    {
        m_web.answer("/api/list", answered(200, answer));
        m_pList = FriendList::create(container());
        if (m_pList) {
            m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
        }
        return m_pList.get();
    }

    // The list over the answer, once it reported its rows.
    FriendList* open(const std::string& answer)
    {
        // Stops at the first report, not at a fixed count. Tests that need a later one must wait
        // for it themselves.
        if (!create(answer) || !runUntil([this] { return !m_pSink->reports.empty(); })) {
            return nullptr;
        }
        return m_pList.get();
    }

    // Reads the row data rather than the scroller, so the pairs of CUID and rank come in list
    // order whether or not rows are displayed.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> ranks() const
    {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> found;
        for (const auto& pParam : m_pList->getRowData()->data) {
            found.emplace_back(pParam->m_pInfoOne->getCommunityInfo().getCUIDto64(), pParam->m_rank);
        }
        return found;
    }

    // The pointers are borrowed from the scroller and may dangle once the rows are rebuilt, so
    // fetch them again after a change. A row of another type yields null.
    std::vector<FriendListItem*> placed() const
    {
        std::vector<FriendListItem*> items;
        for (const auto& row : m_pList->getScroller()->getRows()) {
            items.push_back(dynamic_cast<FriendListItem*>(row.second.get()));
        }
        return items;
    }

    // Returns null if no displayed row belongs to the CUID.
    FriendListItem* item(std::uint64_t cuid) const
    {
        for (FriendListItem* pItem : placed()) {
            if (pItem && pItem->getInfoOne()->getCommunityInfo().getCUIDto64() == cuid) {
                return pItem;
            }
        }
        return nullptr;
    }

    // Calls the handler directly, so a resting button does not hold it back: tests can change the
    // state twice in a row without stepping.
    void change() { m_pList->onCallBackBtnTouchChange(nullptr, nullptr); }

    engine::RefPtr<FriendList> m_pList;
};

using Ranks = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

TEST_F(FriendListTest, EqualPowersShareARankAndOnlyTheFirstThreeRanksGetTheirMark)
{
    ASSERT_TRUE(open(friendsAnswer({{friendBase(101, 900, 0), unique(1)},
                                    {friendBase(102, 800, 0), unique(1)},
                                    {friendBase(104, 700, 0), unique(1)},
                                    {friendBase(103, 800, 0), unique(1)}})));
    // Powers 900, 800, 800, 700 give ranks 1, 2, 2, 4: a tie shares its rank and the next lower
    // power takes its position in the list. Friend 103 precedes 102 although it came later in the
    // answer.
    EXPECT_EQ(ranks(), (Ranks{{101, 1}, {103, 2}, {102, 2}, {104, 4}}));
    // Building the rows reports four rows with status 0; the finished request then reports the
    // same count with 200. Both must have arrived by the time open() returns.
    const std::vector<Report> reports{{1, 4, 0, false, 0}, {1, 4, 200, true, 0}};
    EXPECT_EQ(m_pSink->reports, reports);
    ASSERT_EQ(placed().size(), 4u);
    std::vector<bool> marks;
    for (FriendListItem* pItem : placed()) {
        marks.push_back(visible(pItem->getRoot(), "imageRank"));
    }
    // The mark follows the rank, not the position, so both friends of rank 2 have it and rank 4
    // shows its number instead.
    EXPECT_EQ(marks, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(text(placed()[3]->getRoot(), "labelRank"), "4");
    EXPECT_EQ(text(placed()[0]->getRoot(), "labelOverallPower"), "900");
    EXPECT_TRUE(m_pList->getChangeButton()->isTouchEnabled());
}

TEST_F(FriendListTest, TheViewStatesFilterAndOrderTheirOwnWayAndTheChangeButtonRestsHalfASecond)
{
    // Each friend fails a different filter: 103 is in a quest but logged out, 104 is logged in
    // without a quest, and 101 is no favourite.
    ASSERT_TRUE(
        open(friendsAnswer({{friendBase(101, 900, 0, R"([{"issueduid":"1","id":7}])"), unique(3)},
                            {friendBase(102, 950, 0, R"([{"issueduid":"1","id":9}])", true), unique(-1)},
                            {friendBase(103, 800, 500, R"([{"issueduid":"1","id":9}])"), unique(5)},
                            {friendBase(104, 700, 0, "[]", true), unique(9)}})));
    // Drops the reports from opening, so that the comparison below sees just the one caused by the
    // change.
    m_pSink->reports.clear();

    change();
    EXPECT_EQ(m_pList->getViewState(), FriendList::kViewState_Quest);
    EXPECT_EQ(ranks(), (Ranks{{102, 1}, {101, 2}})) << "logged in and in a quest; the higher quest id first";
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{1, 2, 0, false, 1}}));
    EXPECT_FALSE(m_pList->getChangeButton()->isTouchEnabled());
    // 29 steps plus the one below make 30, the half second at 60 steps per second; checking on
    // both sides pins the exact step.
    harness().step(29);
    EXPECT_FALSE(m_pList->getChangeButton()->isTouchEnabled()) << "a touch within 0.5 s is ignored";
    harness().step(1);
    EXPECT_TRUE(m_pList->getChangeButton()->isTouchEnabled());

    change();
    // The friendship of 102 is -1, which becomes the largest value when read unsigned and so beats
    // the 9 of 104. A signed comparison would reverse the two.
    EXPECT_EQ(ranks(), (Ranks{{102, 1}, {104, 2}})) << "favourites by friendship read unsigned";
    change();
    EXPECT_EQ(m_pList->getViewState(), FriendList::kViewState_All);
    EXPECT_EQ(ranks().size(), 4u);
}

TEST_F(FriendListTest, ViewStateOneWithoutALoggedInFriendInAQuestReportsNoRowsForItsFilter)
{
    // Each friend meets one half of the condition: 101 has a quest but logged out 500 seconds ago,
    // 102 is logged in but has no quest.
    ASSERT_TRUE(open(friendsAnswer({{friendBase(101, 900, 500, R"([{"issueduid":"1","id":7}])"), unique(3)},
                                    {friendBase(102, 800, 0), unique(3)}})));
    m_pSink->reports.clear();
    change();
    EXPECT_TRUE(m_pList->getRowData()->data.empty());
    EXPECT_FALSE(m_pList->getScroller()->isVisible());
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{1, 0, 0, false, 1}}));
}

TEST_F(FriendListTest, TheRowTextsShowLoginAgePartySizeQuestAndClan)
{
    // The ages sit on the edges of the wording: 3599 is under an hour and 3600 is one; 86399 /
    // 3600 rounds down to 23 hours; 259199 / 86400 rounds down to 2 days, while 259200 is exactly
    // 3 days and counts as long absent.
    ASSERT_TRUE(open(friendsAnswer({{friendBase(101, 600, 3599), unique(1, 3)},
                                    {friendBase(102, 500, 3600), unique(1)},
                                    {friendBase(103, 400, 86399), unique(1)},
                                    {friendBase(104, 300, 259199), unique(1)},
                                    {friendBase(105, 200, 259200), unique(1)},
                                    {friendBase(106, 100, -10), unique(1)},
                                    {friendBase(107, 50, 0), unique(1)}})));
    const std::pair<std::uint64_t, std::string> logins[] = {
        {101, "Within the hour"}, {102, "1 hours ago"},     {103, "23 hours ago"}, {104, "2 days ago"},
        {105, "Long absent"},     {106, "Within the hour"}, {107, "Online"}};
    for (const auto& [cuid, expected] : logins) {
        FriendListItem* pItem = item(cuid);
        ASSERT_NE(pItem, nullptr) << cuid;
        EXPECT_EQ(text(pItem->getRoot(), "labelLogin"), expected) << cuid;
    }
    EXPECT_EQ(text(item(101)->getRoot(), "labelParty"), "Party of 3");
    EXPECT_EQ(text(item(101)->getRoot(), "labelQuestName"), "No quest");
    EXPECT_EQ(text(item(101)->getRoot(), "labelClanName"), "No clan yet");
    EXPECT_EQ(text(item(101)->getRoot(), "labelJobName"), "-") << "an unknown job keeps the label";
    EXPECT_EQ(text(item(101)->getRoot(), "labelJobLevel"), "12");
}

TEST_F(FriendListTest, MissingQuestDataIsAskedForOncePerIdAndItsArrivalRebuildsTheRows)
{
    logIn();
    // Logging in may already have sent such requests, so the test counts from here.
    const std::size_t before = received(kQuestSrcSet).size();
    // Uses create() because open() would wait for a report that does not come until the quest data
    // is committed.
    ASSERT_TRUE(
        create(friendsAnswer({{friendBase(101, 900, 0, R"([{"issueduid":"1","id":7}])"), unique(1)},
                              {friendBase(102, 800, 0, R"([{"issueduid":"2","id":8}])"), unique(1)},
                              {friendBase(103, 700, 0, R"([{"issueduid":"3","id":7}])"), unique(1)}})));
    ASSERT_TRUE(waitFor(kQuestSrcSet, before + 1));
    // Extra steps give a second request the chance to show up before the count is checked.
    harness().step(5);
    EXPECT_EQ(received(kQuestSrcSet).size(), before + 1);
    testkit::GameProcedureReader request = received(kQuestSrcSet).back();
    // The request holds a count followed by the ids. Quests 7, 8 and 7 make two entries, as the
    // repeated 7 is sent once.
    ASSERT_EQ(request.u32(), 2u);
    EXPECT_EQ(request.i32(), 7);
    EXPECT_EQ(request.i32(), 8);
    EXPECT_TRUE(m_pSink->reports.empty()) << "the rows wait for the quest data";

    jqv::QuestManager::event[jqv::kQuestEventSrcCommitted].dispatch(nullptr);
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{1, 3, 0, false, 0}, {1, 3, 200, true, 0}}));
}

TEST_F(FriendListTest, TheClosedPopupChangesTheRecordAndOnlyWhatItShows)
{
    ASSERT_TRUE(open(friendsAnswer({{friendBase(101, 900, 0), unique(1)},
                                    {friendBase(102, 800, 0, "[]", true), unique(2)},
                                    {friendBase(103, 700, 0), unique(3)}})));
    const std::size_t requests = m_web.requests().size();
    using Close = jqv::CommunityJoinCloseInfo;

    // This goes first, while the star is still off; after the next call a wrongly applied change
    // could no longer be seen.
    m_pList->callbackCommunityJoinClose(Close::create(101, true, true, false));
    EXPECT_FALSE(visible(item(101)->getRoot(), "imageFavorite")) << "no detail, no change";

    FriendListItem* pFirst = item(101);
    m_pList->callbackCommunityJoinClose(Close::create(101, true, true, true));
    // An unchanged pointer shows that the row item was kept, not replaced by a rebuild.
    EXPECT_EQ(item(101), pFirst) << "state 0 redraws the star only";
    EXPECT_TRUE(visible(item(101)->getRoot(), "imageFavorite"));
    EXPECT_TRUE(
        jqv::FriendManager::getInstance()->getOwnFriendOne("101")->getCommunityInfo().getIsFavorite());

    change();
    change();
    // Friendship puts 102 (2) before 101 (1). The rank grows only when a power is lower than the
    // one before it, and 900 after 800 is not, so both hold rank 1.
    EXPECT_EQ(ranks(), (Ranks{{102, 1}, {101, 1}})) << "a rank only falls with the power";
    m_pList->callbackCommunityJoinClose(Close::create(102, true, false, true));
    EXPECT_EQ(ranks(), (Ranks{{101, 1}})) << "state 2 rebuilds";

    // The first flag false removes the friend from the manager as well as from the rows.
    m_pList->callbackCommunityJoinClose(Close::create(101, false, false, true));
    EXPECT_TRUE(ranks().empty());
    EXPECT_EQ(jqv::FriendManager::getInstance()->getOwnFriendOne("101"), nullptr);
    EXPECT_EQ(m_web.requests().size(), requests) << "a removal asks nothing";
}

TEST_F(FriendListTest, AFailedAnswerStillBuildsTheRowsAndTellsTheBoardItsStatus)
{
    // Set up by hand since create() always answers with status 200.
    m_web.answer("/api/list", answered(500, "oops"));
    m_pList = FriendList::create(container());
    ASSERT_TRUE(m_pList);
    m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    // Waits for the second report, because the first one, sent when the rows are built, does not
    // carry the status yet.
    ASSERT_TRUE(runUntil([this] { return m_pSink->reports.size() >= 2; }));
    EXPECT_EQ(m_pSink->reports.back(), (Report{1, 0, 500, true, 0}));
    m_pList->releaseFeiendList();
    // Cleared after the release, so any report found below can only come from the event.
    m_pSink->reports.clear();
    jqv::QuestManager::event[jqv::kQuestEventSrcCommitted].dispatch(nullptr);
    EXPECT_TRUE(m_pSink->reports.empty()) << "a released list listens no more";
}

} // namespace
