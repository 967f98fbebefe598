/*
 * Checks the list area of the ranking page: which page of the ranking it asks for, how it lays out
 * the rows and which message it shows. The toggles choose between the player's own page and the
 * top page, and a swipe of the pager asks for a neighbour of the page last received. One request
 * runs at a time, and the area covers itself and ignores further wishes until the answer is in.
 * Most tests script an answer, cause a request and run frames until the area is idle again, then
 * read the list data or the rows made from it.
 */
#include "RankingFixture.h"

#include "community/character/detail/CharacterDetailRankingRecordList.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Pager.h"
#include "gui/ToggleButton.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using jqv::CharacterDetailRankingRecord;
using jqv::CharacterDetailRankingRecordListArea;
using rankingtest::answer;
using rankingtest::answered;
using rankingtest::entry;
using rankingtest::kListPath;
using rankingtest::kOwnCUID;

class CharacterDetailRankingRecordListAreaTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override { startRanking(); }

    // The area exists only after open() succeeded. It is terminated before it leaves the stage.
    void TearDown() override
    {
        if (m_pArea) {
            m_pArea->terminate();
            m_pArea->removeFromParent();
        }
    }

    // Makes the area and gives it its type before it joins the stage; the type name becomes part
    // of the request path. Nothing is sent yet, so a test can script its answer after this call
    // and then ask for the list itself.
    CharacterDetailRankingRecordListArea* open(const std::string& typeName = "overall")
    {
        m_pArea = CharacterDetailRankingRecordListArea::create();
        if (m_pArea) {
            m_pArea->setTypeName(typeName);
            m_pStage->addChildComponent(m_pArea.get());
        }
        return m_pArea.get();
    }

    // Asks for the area's page and waits for the answer scripted for the list path.
    void listAnswered(const testkit::HttpAnswer& scripted)
    {
        m_web.answer(kListPath, scripted);
        // The count is taken before the request. Idle alone would also hold if nothing had been
        // sent, so the wait asks for a new request at the server as well.
        const std::size_t before = m_web.requestCount();
        m_pArea->requestList();
        ASSERT_TRUE(runUntil([&] { return m_web.requestCount() > before && idle(); }));
    }

    bool idle() const
    {
        return m_pArea->getRequestState() == CharacterDetailRankingRecordListArea::kRequestState_Idle;
    }

    // The pager has the shown list in the middle at 1, with the previous page at 0 and the next
    // one at 2. A swipe need not send anything: if the area is still idle afterwards, there is no
    // answer to wait for.
    void swipeTo(unsigned page)
    {
        const std::size_t before = m_web.requestCount();
        m_pArea->getPager()->setPageImmediately(page);
        if (!idle()) {
            ASSERT_TRUE(runUntil([&] { return m_web.requestCount() > before && idle(); }));
        }
    }

    // Collects the rows the scroller holds at the moment, leaving out any that are not ranking
    // records. Rows belong to the scroller, so the pointers are only borrowed.
    std::vector<CharacterDetailRankingRecord*> rows() const
    {
        std::vector<CharacterDetailRankingRecord*> found;
        for (const auto& row : m_pArea->getList()->getScroller()->getRows()) {
            if (auto* pRecord = dynamic_cast<CharacterDetailRankingRecord*>(row.second.get())) {
                found.push_back(pRecord);
            }
        }
        return found;
    }

    // Reads the list's data and not its rows, so the result does not depend on what fits into the
    // view.
    std::vector<int> shownRanks() const
    {
        std::vector<int> ranks;
        for (const auto& pRecord : m_pArea->getList()->getRowData()->data) {
            ranks.push_back(pRecord->m_rank);
        }
        return ranks;
    }

    std::string message() const { return m_pArea->getMessageLabel()->getText(); }

    engine::RefPtr<CharacterDetailRankingRecordListArea> m_pArea;
};

TEST_F(CharacterDetailRankingRecordListAreaTest,
       TheFirstDisplayAsksForTheOwnPageAndMarksTheTopThreeAndTheOwnRow)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(m_pArea->getOwnToggle()->isSelected());
    EXPECT_FALSE(m_pArea->getTopToggle()->isSelected());
    EXPECT_EQ(m_pArea->getPager()->getCurrentPageIndex(), 1u);
    // The entries arrive as 4, 2, 1, 3 and are shown sorted by rank. The last argument is the page
    // number the server reports, which the area keeps as its base for paging.
    listAnswered(answered(
        200, answer({entry(4, kOwnCUID, 400), entry(2, 20, 800), entry(1, 10, 900), entry(3, 30, 700)}, 5)));
    EXPECT_EQ(targets(kListPath), (std::vector<std::string>{std::string(kListPath) + "?requester_cuid=" +
                                                            std::to_string(kOwnCUID) + "&page=myself"}));
    EXPECT_EQ(shownRanks(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_pArea->getListInfo().m_page, 5);
    EXPECT_FALSE(m_pArea->getOwnToggle()->isTouchEnabled()) << "the shown page's toggle takes no touch";
    EXPECT_TRUE(m_pArea->getTopToggle()->isTouchEnabled());
    EXPECT_FALSE(m_pArea->getCover()->isVisible());
    EXPECT_EQ(m_pArea->getMessageState(), CharacterDetailRankingRecordListArea::kMessageState_Erased);

    const std::vector<CharacterDetailRankingRecord*> shown = rows();
    // Four rows of 94 take 376 of the 700, so each record has a row.
    ASSERT_EQ(shown.size(), 4u) << "600 x 94 rows in a view 700 high";
    // The first three ranks have backgrounds of their own. The player is put on rank 4, where none
    // of those applies, so the fourth row has to show the own background.
    const std::vector<std::string> backgrounds{
        "gui/common_base/rank1base.png", "gui/common_base/rank2base.png", "gui/common_base/rank3base.png",
        CharacterDetailRankingRecord::kOwnBackground};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index]->getImageRecordPath(), backgrounds[index]) << index;
        EXPECT_EQ(shown[index]->getContentSize().width, 600.0f);
    }
    EXPECT_TRUE(shown[3]->isOwn());
    EXPECT_EQ(text(shown[0], "labelRank"), "1.");
    EXPECT_EQ(text(shown[0], "labelName"), "N10");
    EXPECT_EQ(text(shown[0], "labelOverallPower"), "Power 900");
    ASSERT_NE(shown[0]->getFaceIcon(), nullptr);
    EXPECT_FLOAT_EQ(shown[0]->getFaceIcon()->getContentSize().width,
                    CharacterDetailRankingRecord::kFaceIconSize);
}

TEST_F(CharacterDetailRankingRecordListAreaTest, TheRankColumnIsMeasuredFromTheLastRankAndShiftsTheRow)
{
    ASSERT_TRUE(open());
    // The higher rank comes first in the answer, so the column width must follow the last rank
    // after sorting. 12345 has five digits and is measured as five zeros with the suffix.
    listAnswered(answered(200, answer({entry(12345, 1, 5), entry(7, 2, 9)})));
    EXPECT_EQ(m_measured.back(), "00000th|Arial|28");
    // The measured texts come to 10 for each character here: seven characters give 70, "0th" gives
    // 30 and "th" gives 20.
    EXPECT_FLOAT_EQ(m_pArea->getList()->getRankColumnWidth(), 70.0f);
    const std::vector<CharacterDetailRankingRecord*> shown = rows();
    ASSERT_FALSE(shown.empty());
    const jqv::gui::Component* pRoot = shown[0]->getRoot();
    // The layout puts the rank 20 and the parameters 120 from the left, the line 500 wide.
    EXPECT_FLOAT_EQ(pRoot->findChildComponentByName("labelRank")->getAnchorRect().left, 70.0f);
    EXPECT_FLOAT_EQ(pRoot->findChildComponentByName("groupParam")->getAnchorRect().left, 170.0f);
    EXPECT_FLOAT_EQ(pRoot->findChildComponentByName("image9Line")->getContentSize().width, 450.0f);

    // A narrow column gives the layout's places back to a reused row.
    listAnswered(answered(200, answer({entry(1, 1, 5)})));
    EXPECT_EQ(m_measured.back(), "0th|Arial|28");
    // The shift is now 30 less 20, and the line is 490 long. Both count from the layout's places;
    // starting from the places of the previous answer would add one shift to the next.
    EXPECT_FLOAT_EQ(pRoot->findChildComponentByName("labelRank")->getAnchorRect().left, 30.0f);
    EXPECT_FLOAT_EQ(pRoot->findChildComponentByName("image9Line")->getContentSize().width, 490.0f);
    EXPECT_EQ(rows().front(), shown[0]) << "the scroller reuses the row";

    m_pArea->getList()->clear();
    EXPECT_FLOAT_EQ(m_pArea->getList()->getRankViewMaxWidth(), 20.0f) << "no record: the suffix alone";
    EXPECT_EQ(m_measured.back(), "th|Arial|28");
}

TEST_F(CharacterDetailRankingRecordListAreaTest, ATapOnTheOtherToggleDuringARequestIsUndone)
{
    ASSERT_TRUE(open());
    // Holding the answer keeps the area in its request while the taps and the swipe below are
    // tried.
    std::shared_ptr<rankingtest::Gate> pGate = hold(kListPath, answered(200, answer({entry(1, 1, 5)})));
    m_pArea->requestList();
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    EXPECT_TRUE(m_pArea->getCover()->isVisible());

    m_pArea->getTopToggle()->setSelected(true); // the toggle flips itself on a tap
    // During a request the handler turns the toggles back, so they keep showing the page that was
    // really asked for.
    m_pArea->onTapRankingTop(nullptr, nullptr);
    EXPECT_FALSE(m_pArea->getTopToggle()->isSelected());
    EXPECT_TRUE(m_pArea->getOwnToggle()->isSelected());
    // A swipe and a direct call are the other two ways to ask for a page. Neither may send or
    // queue anything now, which the count after the gate confirms.
    m_pArea->getPager()->setPageImmediately(2);
    m_pArea->requestList();
    pGate->open();
    ASSERT_TRUE(runUntil([this] { return idle(); }));
    EXPECT_EQ(m_web.requestCount(), 1u) << "nothing more was sent while the request ran";

    // Idle, the top toggle asks for the top page.
    m_web.answer(kListPath, answered(200, answer({entry(1, 1, 5)})));
    m_pArea->getTopToggle()->setSelected(true);
    m_pArea->onTapRankingTop(nullptr, nullptr);
    EXPECT_EQ(m_pArea->getRequestState(), CharacterDetailRankingRecordListArea::kRequestState_Top);
    EXPECT_FALSE(m_pArea->getOwnToggle()->isSelected());
    ASSERT_TRUE(runUntil([this] { return idle(); }));
    // The top page is asked for by number as page 0, unlike the own page, which goes by the word
    // myself.
    EXPECT_EQ(targets(kListPath).back(),
              std::string(kListPath) + "?requester_cuid=" + std::to_string(kOwnCUID) + "&page=0");
}

TEST_F(CharacterDetailRankingRecordListAreaTest, SwipesAskForTheNeighbourPagesAndAnEmptyPageKeepsTheLastOne)
{
    ASSERT_TRUE(open());
    // The server reports page 3, so the neighbours to ask for are 2 and 4.
    listAnswered(answered(200, answer({entry(31, 1, 5), entry(32, 2, 4)}, 3)));
    const std::string asked =
        std::string(kListPath) + "?requester_cuid=" + std::to_string(kOwnCUID) + "&page=";

    m_web.answer(kListPath, answered(200, answer({}, 4)));
    swipeTo(2);
    EXPECT_EQ(targets(kListPath).back(), asked + "4");
    // Returning to the middle after each swipe keeps a neighbour on both sides for the next one.
    EXPECT_EQ(m_pArea->getPager()->getCurrentPageIndex(), 1u) << "the pager rests on the list again";
    EXPECT_EQ(m_pArea->getMessageState(), CharacterDetailRankingRecordListArea::kMessageState_Empty);
    EXPECT_EQ(message(), "Empty");
    EXPECT_TRUE(shownRanks().empty());
    EXPECT_EQ(m_pArea->getListInfo().m_page, 3) << "the kept answer stays the base of paging";

    // The empty page 4 was never taken over as the base. Swiping back therefore shows the kept
    // records of page 3 again without asking.
    const std::size_t sent = m_web.requestCount();
    swipeTo(0);
    EXPECT_EQ(m_web.requestCount(), sent) << "back from the empty page: no request";
    EXPECT_EQ(shownRanks(), (std::vector<int>{31, 32}));
    EXPECT_EQ(m_pArea->getMessageState(), CharacterDetailRankingRecordListArea::kMessageState_Erased);
    EXPECT_EQ(m_pArea->getPager()->getCurrentPageIndex(), 1u);

    // With the list back on page 3, the same swipe now means the page before it and sends a
    // request.
    m_web.answer(kListPath, answered(200, answer({entry(21, 1, 5)}, 2)));
    swipeTo(0);
    EXPECT_EQ(targets(kListPath).back(), asked + "2");
    EXPECT_EQ(shownRanks(), (std::vector<int>{21}));
}

TEST_F(CharacterDetailRankingRecordListAreaTest, PageNumbersStayWithinZeroAndTheIntRange)
{
    ASSERT_TRUE(open());
    struct Case {
        int page;
        int direction;
        int asked;
    };
    // Direction 1 is the page itself, 2 the next one and anything lower the one before. A
    // direction is not a distance: -3 from page 5 gives 4. The result is never below 0, so -4 with
    // a step forward gives 0, and neither end of the int range may overflow.
    for (const Case& item : std::vector<Case>{{0, 0, 0},
                                              {0, 2, 1},
                                              {5, 1, 5},
                                              {5, -3, 4},
                                              {INT_MAX, 2, INT_MAX},
                                              {INT_MIN, 0, 0},
                                              {-4, 2, 0}}) {
        // The reported page becomes the base only through an answer, so each case gets one of its
        // own.
        listAnswered(answered(200, answer({entry(1, 1, 5)}, item.page)));
        EXPECT_EQ(m_pArea->getPage(item.direction), item.asked) << item.page << " " << item.direction;
    }
}

TEST_F(CharacterDetailRankingRecordListAreaTest, AFailedAnswerShowsTheErrorAndLeavesTheListEmpty)
{
    ASSERT_TRUE(open());
    // A filled list comes first, so that the first failure has something to clear.
    listAnswered(answered(200, answer({entry(1, 1, 5)})));
    // A status outside the successes fails even with readable JSON, as the 302 shows, and a 200
    // fails when its body cannot be parsed.
    for (const testkit::HttpAnswer& failed :
         {answered(404, ""), answered(200, "{not json"), answered(302, "{}")}) {
        listAnswered(failed);
        EXPECT_EQ(m_pArea->getMessageState(), CharacterDetailRankingRecordListArea::kMessageState_Error);
        EXPECT_EQ(message(), "Error");
        EXPECT_TRUE(m_pArea->getMessageImage()->isVisible());
        EXPECT_TRUE(shownRanks().empty());
        EXPECT_FALSE(m_pArea->getCover()->isVisible());
    }
}

TEST_F(CharacterDetailRankingRecordListAreaTest,
       TheLoadingMessageShowsOnlyForARequestLongerThanATenthOfASecond)
{
    ASSERT_TRUE(open());
    // The server holds its own answer until the quick one has been checked, so that it cannot land
    // during the second request.
    std::shared_ptr<rankingtest::Gate> pFirst = hold(kListPath, answered(200, answer({entry(2, 2, 7)})));
    m_pArea->requestList();
    harness().step(5);
    // The direct call ends the request after five steps, before the message is due. Ten more steps
    // would bring up a message that had been left pending.
    m_pArea->receiveRankingList(200, answer({entry(1, 1, 5)}));
    harness().step(10);
    EXPECT_EQ(message(), "-") << "answered within 0.1 s: no loading message";
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    pFirst->open();
    // The area is idle since the direct call, so waiting for idle would return at once. The held
    // answer is recognised by its rank 2, and only after it has landed is the next one scripted.
    ASSERT_TRUE(runUntil([this] { return shownRanks() == std::vector<int>{2}; }));

    std::shared_ptr<rankingtest::Gate> pGate = hold(kListPath, answered(500, ""));
    const std::size_t before = m_web.requestCount();
    m_pArea->getTopToggle()->setSelected(true);
    m_pArea->onTapRankingTop(nullptr, nullptr);
    harness().step(5);
    EXPECT_EQ(message(), "-");
    // Five steps were still too short for the message, and these two carry the request past the
    // tenth of a second.
    harness().step(2);
    EXPECT_EQ(message(), "Loading");
    EXPECT_EQ(m_pArea->getMessageState(), CharacterDetailRankingRecordListArea::kMessageState_Loading);
    EXPECT_TRUE(m_pArea->getMessageImage()->isVisible());
    pGate->open();
    ASSERT_TRUE(runUntil([&] { return idle(); }));
    EXPECT_EQ(message(), "Error") << "the error replaces the loading message";
    EXPECT_GE(m_web.requestCount(), before + 1);
}

TEST_F(CharacterDetailRankingRecordListAreaTest, AHitRateShowsTheScoreLessOneThousand)
{
    ASSERT_TRUE(open("hitrate"));
    // The type is part of the path, and listAnswered() scripts the path of the overall list, so
    // this answer is set by hand.
    m_web.answer("/api/ranking/hitrate/list",
                 answered(200, answer({entry(1, 1, 1000, "", "hitrate"), entry(2, 2, 1234, "", "hitrate")})));
    m_pArea->requestList();
    ASSERT_TRUE(runUntil([this] { return !shownRanks().empty(); }));
    const std::vector<CharacterDetailRankingRecord*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // 1000 is the base of the hit rate and shows as 0, while 1234 shows as 234.
    EXPECT_EQ(text(shown[0], "labelOverallPower"), "Hit 0");
    EXPECT_EQ(text(shown[1], "labelOverallPower"), "Hit 234");
}

} // namespace
