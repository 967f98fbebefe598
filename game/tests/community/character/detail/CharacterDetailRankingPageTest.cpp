/*
 * Checks the ranking page, its three cards, its type list and the rank label of the main page
 * against a scripted web server. A refresh sends two requests for the current type, a summary that
 * fills the cards and a list for the list area, and each side keeps its own busy state. Tests
 * script the answers first, then refresh and run frames until both sides are idle. Where the time
 * of an answer matters, a gate holds it back or the test hands it to the receiving method itself.
 */
#include "RankingFixture.h"

#include "community/character/detail/CharacterDetailMainPageRanking.h"
#include "community/character/detail/CharacterDetailRankingRecordList.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/FaceIcon.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::CharacterDetailMainPageRanking;
using jqv::CharacterDetailRankingPage;
using jqv::CharacterDetailRankingPicUpRecord;
using jqv::CharacterDetailRankingRecordListArea;
using rankingtest::answer;
using rankingtest::answered;
using rankingtest::entry;
using rankingtest::kListPath;
using rankingtest::kOwnCUID;
using rankingtest::kSummaryPath;
namespace layouts = communitytest::layouts;

// Keeps one page on a parent of its own. Tests call open() first, because the other helpers use
// m_pPage.
class CharacterDetailRankingPageTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override { startRanking(); }

    // A test that made no page leaves m_pPage null and has nothing to take down. Otherwise the
    // page is terminated before its root leaves the parent.
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->terminate();
            m_pPage->getRoot()->removeFromParent();
        }
    }

    // Puts a fresh parent on the stage and makes the page under it. The members keep both alive;
    // the returned pointer is only borrowed and is null when create() gave no page, which lets a
    // test assert on the call.
    CharacterDetailRankingPage* open()
    {
        m_pParent = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pStage->addChildComponent(m_pParent.get());
        m_pPage = CharacterDetailRankingPage::create(m_pParent);
        return m_pPage.get();
    }

    // Refreshes the page and waits for both answers.
    void refreshed(const testkit::HttpAnswer& summary, const std::string& type = "overall")
    {
        // The type name is part of both paths, so it must match the page's current type. The list
        // gets a good answer whatever the summary is, which leaves the summary as the only cause
        // of an error on the page.
        m_web.answer("/api/ranking/" + type + "/summary", summary);
        m_web.answer("/api/ranking/" + type + "/list", answered(200, answer({entry(1, 1, 5)})));
        m_pPage->refresh();
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }

    // The page's own flag covers the summary alone: it can be idle while the list area is still
    // loading.
    bool busy() const
    {
        return m_pPage->isBusy() || m_pPage->getListArea()->getRequestState() !=
                                        CharacterDetailRankingRecordListArea::kRequestState_Idle;
    }

    // Type 0 is the top of the ranking, 1 the rookie and 2 the player's own card; at() throws for
    // a type without a card.
    CharacterDetailRankingPicUpRecord& card(int type) const { return *m_pPage->getCards().at(type); }

    std::string cardText(int type, const std::string& name) const { return text(card(type).getRoot(), name); }

    bool cardShows(int type, const std::string& name) const
    {
        return card(type).getRoot()->findChildComponentByName(name)->isVisible();
    }

    std::shared_ptr<jqv::gui::Component> m_pParent;
    engine::RefPtr<CharacterDetailRankingPage> m_pPage;
};

TEST_F(CharacterDetailRankingPageTest, ThePageIsMadeForTheFirstTypeWithThreeHiddenCardsAndTheListArea)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(m_pPage->getCurrentTypeName(), "overall");
    EXPECT_EQ(m_pPage->getTypeButton()->getNormalLabel()->getText(), "Overall ranking");
    ASSERT_EQ(m_pPage->getCards().size(), 3u);
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(card(type).getType(), type);
        // A card without an answer is hidden by its opacity, not by its visible flag, and its
        // message image is already switched on underneath.
        EXPECT_EQ(card(type).getRoot()->getOpacity(), 0);
        EXPECT_EQ(card(type).getFaceIcon(), nullptr) << "no face before an answer";
        EXPECT_TRUE(cardShows(type, "imageMessage"));
    }
    EXPECT_EQ(m_pPage->getListArea()->getTypeName(), "overall");
    EXPECT_EQ(m_pPage->getListArea()->getParent(), m_pPage->getRoot()->findChildComponentByName("groupBase"));
    EXPECT_EQ(m_pPage->getRoot()->getParent(), m_pParent.get());
    // Without a parent no page is made.
    EXPECT_EQ(CharacterDetailRankingPage::create(nullptr), nullptr);
}

TEST_F(CharacterDetailRankingPageTest, ARefreshFillsTheCardsBySummaryAndAMissingSummaryKeepsItsCard)
{
    ASSERT_TRUE(open());
    // The own entry comes first here although its card is the last one, so the cards must be
    // matched by the kind named in the entry and not by position. Its rank of 0 stands for
    // unranked.
    refreshed(answered(200, answer({entry(0, kOwnCUID, 10, "myself"), entry(1, 10, 900, "ranktop"),
                                    entry(5, 20, 700, "rookie")})));
    const std::string requester = "?requester_cuid=" + std::to_string(kOwnCUID);
    // One request asks for all three kinds, with the commas between them encoded as %2C. The list
    // starts on the page that holds the player.
    EXPECT_EQ(targets(kSummaryPath), (std::vector<std::string>{std::string(kSummaryPath) + requester +
                                                               "&types=ranktop%2Cmyself%2Crookie"}));
    EXPECT_EQ(targets(kListPath),
              (std::vector<std::string>{std::string(kListPath) + requester + "&page=myself"}));
    EXPECT_EQ(cardText(0, "labelName"), "N10");
    EXPECT_EQ(cardText(0, "labelOverallPower"), "Power 900");
    EXPECT_FALSE(cardShows(0, "labelRank")) << "only the own card shows its rank";
    EXPECT_FALSE(cardShows(0, "imageMessage"));
    ASSERT_NE(card(0).getFaceIcon(), nullptr);
    EXPECT_FLOAT_EQ(card(0).getFaceIcon()->getContentSize().width,
                    CharacterDetailRankingPicUpRecord::kFaceIconSize);
    EXPECT_EQ(cardText(1, "labelName"), "N20");
    EXPECT_EQ(cardText(2, "labelRank"), "Unranked");
    EXPECT_TRUE(cardShows(2, "labelRank"));
    EXPECT_EQ(text(m_pPage->getRoot(), "labelUpdateTime"), "Updated 11/14 22:13");
    EXPECT_FALSE(m_pPage->getMessageImage()->isVisible());
    // The cards fade in after the answer, and a second is enough for them to become opaque.
    harness().runFor(1.0);
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(card(type).getRoot()->getOpacity(), 255) << "card " << type << " has entered";
    }

    // A summary without a rookie keeps the rookie card; 201 is a success here.
    refreshed(answered(201, answer({entry(1, 11, 950, "ranktop"), entry(3, kOwnCUID, 12, "myself")})));
    EXPECT_EQ(cardText(0, "labelName"), "N11");
    EXPECT_EQ(cardText(1, "labelName"), "N20");
    EXPECT_EQ(cardText(2, "labelRank"), "3.");
}

TEST_F(CharacterDetailRankingPageTest, AFailedPickUpShowsTheErrorAndKeepsTheCards)
{
    ASSERT_TRUE(open());
    refreshed(answered(200, answer({entry(1, 10, 900, "ranktop")})));
    // A server error, a 200 whose JSON breaks off and a 404 with readable JSON all count as
    // failures. The good answer before the loop filled the first card, so N10 shows that a failure
    // leaves the cards as they were.
    for (const testkit::HttpAnswer& failed : {answered(500, ""), answered(200, "[1,"), answered(404, "{}")}) {
        refreshed(failed);
        EXPECT_TRUE(m_pPage->getMessageImage()->isVisible());
        EXPECT_EQ(m_pPage->getMessageLabel()->getText(), "Error");
        EXPECT_EQ(cardText(0, "labelName"), "N10");
    }
}

TEST_F(CharacterDetailRankingPageTest, TheLoadingMessageShowsOnlyAfterATenthOfASecond)
{
    ASSERT_TRUE(open());
    // Hidden by hand first, so that a visible image later on can only come from the delayed
    // loading message.
    m_pPage->getMessageImage()->setVisible(false);
    // The gate keeps the answer back until it is opened, so the request surely outlasts the steps
    // below.
    std::shared_ptr<rankingtest::Gate> pGate = hold(kSummaryPath, answered(200, answer({})));
    m_pPage->refresh();
    // Five steps stay below the tenth of a second, and the two after them pass it.
    harness().step(5);
    EXPECT_FALSE(m_pPage->getMessageImage()->isVisible());
    harness().step(2);
    EXPECT_TRUE(m_pPage->getMessageImage()->isVisible());
    EXPECT_EQ(m_pPage->getMessageLabel()->getText(), "Loading");
    pGate->open();
    ASSERT_TRUE(runUntil([this] { return !m_pPage->isBusy(); }));
    EXPECT_FALSE(m_pPage->getMessageImage()->isVisible()) << "the answer erases it";

    // An answer within the tenth of a second never shows it.
    m_pPage->refresh();
    harness().step(3);
    // Handing the answer over directly fixes its arrival at the third step, which a real request
    // could not promise. The ten steps that follow go well past the delay, so a message that was
    // still pending would show.
    m_pPage->receiveRankingPickUp(200, answer({}));
    harness().step(10);
    EXPECT_FALSE(m_pPage->getMessageImage()->isVisible());
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
}

TEST_F(CharacterDetailRankingPageTest, TheHitRateTypeShowsItsScoresLessOneThousand)
{
    ASSERT_TRUE(open());
    // The type is chosen by its text in the type list, and the change sends requests of its own.
    // They have to be finished before the refresh below, so that the scripted hit rates are the
    // last answer the cards get.
    m_pPage->onTapSortTypeChangeDecision("Hit rate");
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    refreshed(answered(200, answer({entry(1, 10, 1234, "ranktop", "hitrate"),
                                    entry(9, kOwnCUID, 950, "myself", "hitrate")})),
              "hitrate");
    // 1234 less 1000 gives 234. The 950 of the own card would give -50 and is shown as 0.
    EXPECT_EQ(cardText(0, "labelOverallPower"), "Hit 234");
    EXPECT_EQ(cardText(2, "labelOverallPower"), "Hit 0");
}

TEST_F(CharacterDetailRankingPageTest, TheTypeListChangesTheTypeOnlyForAnotherTypeAndOnlyWhenIdle)
{
    ASSERT_TRUE(open());
    // Only the list is held back, so the page itself becomes idle while its list area is still
    // loading. That is the state in which the tap must open nothing.
    std::shared_ptr<rankingtest::Gate> pGate = hold(kListPath, answered(200, answer({entry(1, 1, 5)})));
    m_web.answer(kSummaryPath, answered(200, answer({})));
    m_pPage->refresh();
    ASSERT_TRUE(runUntil([this] { return !m_pPage->isBusy(); }));
    m_pPage->onTapRankingTypeChange(nullptr, nullptr);
    EXPECT_EQ(m_pPage->getDropDownList(), nullptr) << "the list area is loading";
    pGate->open();
    ASSERT_TRUE(runUntil([this] { return !busy(); }));

    m_pPage->onTapRankingTypeChange(nullptr, nullptr);
    jqv::gui::DropDownList* pTypes = m_pPage->getDropDownList();
    ASSERT_NE(pTypes, nullptr);
    ASSERT_EQ(pTypes->getEntries().size(), 2u);
    // The type list uses the short names, while the button carries the longer "Overall ranking".
    EXPECT_EQ(pTypes->getEntries()[0].text, "Overall");
    EXPECT_EQ(pTypes->getEntries()[1].text, "Hit rate");
    EXPECT_EQ(pTypes->getFocusText().value_or(""), "Overall");
    EXPECT_TRUE(pTypes->isVisible());

    const std::size_t sent = m_web.requestCount();
    // Calls the entry's callback as a tap on it would. Two steps then give a request the chance to
    // leave before the count is compared.
    pTypes->getEntries()[0].callback("Overall");
    harness().step(2);
    EXPECT_EQ(m_web.requestCount(), sent) << "the current type sends nothing";

    // Scripted before the callback, because changing the type sends both requests at once.
    m_web.answer("/api/ranking/hitrate/summary", answered(200, answer({})));
    m_web.answer("/api/ranking/hitrate/list", answered(200, answer({entry(1, 1, 5)})));
    pTypes->getEntries()[1].callback("Hit rate");
    EXPECT_EQ(m_pPage->getCurrentTypeName(), "hitrate");
    EXPECT_EQ(m_pPage->getListArea()->getTypeName(), "hitrate");
    EXPECT_EQ(m_pPage->getTypeButton()->getNormalLabel()->getText(), "Hit rate ranking");
    // Two requests went out for the first type and two more are due for the hit rate. Waiting for
    // the count as well as for idle makes sure the server has seen both before they are looked up.
    ASSERT_TRUE(runUntil([this] { return !busy() && m_web.requestCount() >= 4; }));
    EXPECT_EQ(targets("/api/ranking/hitrate/summary").size(), 1u);
    EXPECT_EQ(targets("/api/ranking/hitrate/list").size(), 1u);
    m_pPage->onTapRankingTypeChange(nullptr, nullptr);
    EXPECT_EQ(m_pPage->getDropDownList(), pTypes) << "made once";
}

// Without a public type there is no page.
class CharacterDetailRankingPageWithoutTypesTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        // The only type in this table is not public, which leaves the page no type to start with.
        // The table goes in before the ranking starts.
        addTable("ranking_texts", R"({"ranking_type_infos":{"overall":{"public":false}}})");
        startRanking();
    }
};

TEST_F(CharacterDetailRankingPageWithoutTypesTest, ThePageCannotBeMade)
{
    EXPECT_EQ(CharacterDetailRankingPage::create(jqv::cc_make_shared(jqv::gui::Component::create())),
              nullptr);
}

// Tests the rank label on the main page, using a window that holds just the two labels the class
// looks up.
class CharacterDetailMainPageRankingTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        startRanking();
        m_pMainPage = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromText(
            "gui/menu/top/menu_top_main.lua",
            layouts::script(layouts::root(
                {layouts::label("allover_status_rank_updatetime"), layouts::label("allover_status_rank")},
                720, 400))));
    }

    std::string label(const std::string& name) const { return text(m_pMainPage.get(), name); }

    std::shared_ptr<jqv::gui::Component> m_pMainPage;
};

// A rank of zero or less is unranked, and up to 9999 the score is shown with the exact rank. From
// 10000 on the label names the upper end of the bracket, which still belongs to it: 50000 gives
// "Top 50000" and 50001 gives "Top 100000". Past 1000000 no number is shown.
TEST_F(CharacterDetailMainPageRankingTest, TheRankLabelFollowsTheRankBrackets)
{
    struct Case {
        int rank;
        const char* shown;
    };
    for (const Case& item : std::vector<Case>{{0, "Unranked"},
                                              {-3, "Unranked"},
                                              {1, "77(1.)"},
                                              {9999, "77(9999.)"},
                                              {10000, "Top 50000"},
                                              {50000, "Top 50000"},
                                              {50001, "Top 100000"},
                                              {100001, "Top 500000"},
                                              {1000000, "Top 1000000"},
                                              {1000001, "Beyond"}}) {
        EXPECT_EQ(CharacterDetailMainPageRanking::rankText(item.rank, 77), item.shown) << item.rank;
    }
}

TEST_F(CharacterDetailMainPageRankingTest, OneOverallSummaryIsAskedAndOnlyAnAnswerOf200IsShown)
{
    // The ranking page takes a 201 as a success, but the main page accepts 200 alone, so this
    // answer must change nothing.
    m_web.answer(kSummaryPath, answered(201, answer({entry(12, kOwnCUID, 4321, "myself")})));
    engine::RefPtr<CharacterDetailMainPageRanking> pRanking =
        CharacterDetailMainPageRanking::create(m_pMainPage);
    ASSERT_TRUE(pRanking);
    // create() sends the request by itself. The half second after its arrival lets the answer come
    // back, so that empty records mean it was refused and not just late.
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    harness().runFor(0.5);
    EXPECT_EQ(targets(kSummaryPath),
              (std::vector<std::string>{std::string(kSummaryPath) +
                                        "?requester_cuid=" + std::to_string(kOwnCUID) + "&types=myself"}));
    EXPECT_TRUE(pRanking->getInfo().m_records.empty()) << "201 is not shown on the main page";
    EXPECT_EQ(label("allover_status_rank"), "-");

    // From here the answers are handed over directly, each on top of the state the last one left:
    // ranked, then unranked, then unreadable.
    pRanking->receiveInfo(200, answer({entry(12, kOwnCUID, 4321, "myself")}));
    EXPECT_EQ(label("allover_status_rank"), "4321(12.)");
    EXPECT_EQ(label("allover_status_rank_updatetime"), "Updated 11/14 22:13");
    pRanking->receiveInfo(200, answer({entry(0, kOwnCUID, 4321, "myself")}));
    EXPECT_EQ(label("allover_status_rank"), "Unranked");
    // An unranked player gets no update time, so the label filled by the previous answer is hidden
    // again.
    EXPECT_FALSE(m_pMainPage->findChildComponentByName("allover_status_rank_updatetime")->isVisible());
    // A body that cannot be parsed leaves the last good text in place.
    pRanking->receiveInfo(200, "{oops");
    EXPECT_EQ(label("allover_status_rank"), "Unranked");
    pRanking->refresh();
    EXPECT_EQ(m_web.requestCount(), 1u) << "a refresh only shows the answer again";

    // A window without the two labels cannot carry the ranking, so none is made.
    EXPECT_EQ(CharacterDetailMainPageRanking::create(jqv::cc_make_shared(jqv::gui::Component::create())),
              nullptr);
}

} // namespace
