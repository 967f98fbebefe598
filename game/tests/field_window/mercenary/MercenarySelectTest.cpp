// The mercenary selection against a local HTTP server on 127.0.0.1 standing in for the mercenary
// web API.
#include "MercenarySelectFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "system/input/KeypadEventDispatcher.h"

#include "base/json11/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using jqv::MercenaryList;
using jqv::MercenaryListBody;
using jqv::MercenarySelect;
using jqv::gui::WindowManager;

// Sets the status and the body; anything else in the answer keeps its default.
testkit::HttpAnswer answerOf(int status, const std::string& body)
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

// The first cuid is 2^64 - 1, the largest unsigned 64-bit value. It travels as a string, since a
// JSON number held as a double is exact only up to 2^53. Job 9 of the second entry is unknown to
// KnightJobName.
const char* const kTwoMercenaries = R"({"list":{"header":{"listmax":2},"body":[
    {"name":"Aki","cuid":"18446744073709551615","updatetime":5,"jobid":3,"joblevel":12,"overallpower":3456,
     "appearinfo":{}},
    {"name":"Bo","cuid":"42","updatetime":6,"jobid":9,"joblevel":2,"overallpower":100,"appearinfo":{}}]}})";

// updateInfo takes the object found under "list", not the whole answer, hence the index before the
// call.
TEST(MercenaryListTest, ReadsTheHeaderAndEveryBodyWithTheFullCuid)
{
    std::string error;
    MercenaryList list;
    EXPECT_TRUE(list.updateInfo(json11::Json::parse(kTwoMercenaries, error)["list"]));
    EXPECT_EQ(list.getHeader().getListMax(), 2);
    ASSERT_EQ(list.getBodies().size(), 2u);
    // A signed or floating-point step on the way would change this value, as it uses all 64 bits.
    EXPECT_EQ(list.getBodies()[0].getCUID(), 18446744073709551615ULL);
    EXPECT_EQ(list.getBodies()[0].getName(), "Aki");
    EXPECT_EQ(list.getBodies()[0].getJobID(), 3);
    EXPECT_EQ(list.getBodies()[0].getLevel(), 12);
    EXPECT_EQ(list.getBodies()[0].getOverPower(), 3456);
    EXPECT_EQ(list.getBodies()[1].getUpdateTime(), 6);
}

// Separates input that makes updateInfo return false from input that is merely replaced by
// defaults.
TEST(MercenaryListTest, ABadCuidKeepsWhatWasReadAndAnElementNotAnObjectGivesDefaults)
{
    struct Case {
        const char* json;
        bool good;
        std::size_t bodies;
    };
    // 18446744073709551616 is 2^64, one too large: reading stops there, but the element itself has
    // been added, so two bodies remain and cuid 2 is not reached. "12ab" fails in the same way
    // because of its trailing letters. The number 7 is not an object, yet it counts as a body of
    // defaults and reading goes on. A body that is not an array fails with nothing read, while a
    // listmax given as a string is ignored without failing.
    const Case cases[] = {
        {R"({"body":[{"cuid":"1"},{"cuid":"18446744073709551616"},{"cuid":"2"}]})", false, 2},
        {R"({"body":[{"cuid":"12ab"}]})", false, 1},
        {R"({"body":[7, {"cuid":"3"}]})", true, 2},
        {R"({"body":{}})", false, 0},
        {R"({"header":{"listmax":"9"},"body":[]})", true, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        // A new list for each case, so that no bodies are carried over from the one before.
        MercenaryList list;
        EXPECT_EQ(list.updateInfo(json11::Json::parse(c.json, error)), c.good) << c.json;
        EXPECT_EQ(list.getBodies().size(), c.bodies) << c.json;
        // No case has a numeric listmax, so the default 0 is expected throughout.
        EXPECT_EQ(list.getHeader().getListMax(), 0) << c.json;
    }
}

class MercenarySelectTest : public MercenarySelectFixture {};

TEST_F(MercenarySelectTest, TheAnswerBecomesRowsAndATappedRowIsHandedBack)
{
    // The answer has to be in place before the window opens, because opening is what sends the
    // request.
    m_web.answer("/mercenary/select_list", answerOf(200, kTwoMercenaries));
    MercenarySelect::createOrOpen(param(77));
    harness().step();
    const std::shared_ptr<MercenarySelect> pWindow = WindowManager::searchWindow<MercenarySelect>();
    ASSERT_NE(pWindow, nullptr);
    // After a single step the window exists but is still loading. The close button is already
    // shown, though disabled, and the next button is hidden.
    EXPECT_EQ(pWindow->getState(), MercenarySelect::kState_Loading);
    EXPECT_TRUE(pWindow->getCloseButton()->isVisible());
    EXPECT_FALSE(pWindow->getCloseButton()->isEnabled());
    EXPECT_FALSE(pWindow->getNextButton()->isVisible());
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getState() == MercenarySelect::kState_List; }));
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    // The cuid is the one the fixture logged in with, and the questid is the 77 given to param.
    EXPECT_THAT(m_web.requestLines(),
                ::testing::ElementsAre("GET /mercenary/select_list?cuid=9876543210&questid=77"));
    EXPECT_TRUE(pWindow->getCloseButton()->isEnabled());

    ASSERT_EQ(pWindow->getRows().size(), 2u);
    // A plain pointer is enough here: pWindow stays alive to the end of the test and holds the
    // rows.
    const auto* pRow = pWindow->getRows()[0].get();
    auto* pName = pRow->getLayout()->findChildComponentByName<jqv::gui::LabelTTF>("labelName");
    auto* pJob = pRow->getLayout()->findChildComponentByName<jqv::gui::LabelTTF>("labelJobName");
    auto* pPower = pRow->getLayout()->findChildComponentByName<jqv::gui::LabelTTF>("labelOverallPower");
    auto* pLevel = pRow->getLayout()->findChildComponentByName<jqv::gui::LabelTTF>("labelJobLevel");
    EXPECT_EQ(pName->getText(), "Aki");
    EXPECT_EQ(pJob->getText(), "Knight");
    EXPECT_EQ(pPower->getText(), "3456");
    EXPECT_EQ(pLevel->getText(), "12");
    // An unknown job keeps the layout's text.
    EXPECT_EQ(pWindow->getRows()[1]
                  ->getLayout()
                  ->findChildComponentByName<jqv::gui::LabelTTF>("labelJobName")
                  ->getText(),
              "-");

    // Both taps arrive before another frame runs. The first one, on Bo, decides; the tap on Aki
    // that follows must not produce a second call.
    pWindow->getRows()[1]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    pWindow->getRows()[0]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Half a second on the harness clock lets the closing finish before the visibility is checked.
    harness().runFor(0.5);
    EXPECT_THAT(m_calls, ::testing::ElementsAre("select:Bo"));
    EXPECT_FALSE(pWindow->isVisible());
}

// An HTTP error and a 200 with malformed JSON must end in the same state, where the user can still
// proceed.
TEST_F(MercenarySelectTest, AFailedOrBadAnswerOffersToGoOnWithoutAMercenary)
{
    struct Case {
        testkit::HttpAnswer answer;
    };
    const Case cases[] = {{answerOf(500, "oops")}, {answerOf(200, "{not json")}};
    // Each case asks for another quest, so each opening stands for a new request.
    int questID = 1;
    for (const Case& c : cases) {
        m_web.answer("/mercenary/select_list", c.answer);
        const std::shared_ptr<MercenarySelect> pWindow = openAndWait(questID++);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getState(), MercenarySelect::kState_Failure);
        EXPECT_TRUE(pWindow->getNextButton()->isVisible());
        EXPECT_TRUE(pWindow->getBgNextButton()->isVisible());
        EXPECT_FALSE(pWindow->getCloseButton()->isVisible());
        EXPECT_TRUE(pWindow->getGroup(MercenarySelect::kState_Failure)->isVisible());
        // Going on from the failure state calls onSelect with a body whose name is empty. That is
        // why "select:" is expected below, and not "cancel".
        pWindow->getNextButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        // Lets the window close before the next case opens it again.
        harness().runFor(0.5);
    }
    EXPECT_THAT(m_calls, ::testing::ElementsAre("select:", "select:"));
}

// Follows one window through three openings: closed by its button, by the back key, and by its
// button with no callback set.
TEST_F(MercenarySelectTest, CloseOrBackCancelsAndReopeningAsksAgainWithTheNewQuest)
{
    // The answer has an empty body and no header at all. It still counts as a success, so the
    // state becomes the list with no rows, not the failure.
    m_web.answer("/mercenary/select_list", answerOf(200, R"({"list":{"body":[]}})"));
    std::shared_ptr<MercenarySelect> pWindow = openAndWait(5);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getState(), MercenarySelect::kState_List);
    EXPECT_TRUE(pWindow->getRows().empty());
    pWindow->getCloseButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.5);
    EXPECT_THAT(m_calls, ::testing::ElementsAre("cancel"));
    EXPECT_FALSE(pWindow->isVisible());

    std::shared_ptr<MercenarySelect> pAgain = openAndWait(6);
    // Reopening reuses the same window object, so the quest id and the rows have to be refreshed
    // and not kept from quest 5.
    EXPECT_EQ(pAgain, pWindow);
    EXPECT_TRUE(pAgain->isVisible());
    EXPECT_EQ(pAgain->getQuestID(), 6);
    // The second request shows that reopening does not reuse the earlier answer.
    ASSERT_TRUE(m_web.waitForRequests(2, std::chrono::seconds(5)));
    EXPECT_EQ(m_web.requestLines().back(), "GET /mercenary/select_list?cuid=9876543210&questid=6");
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The back key has to take the same path as the close button and add one more "cancel".
    pAgain->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_THAT(m_calls, ::testing::ElementsAre("cancel", "cancel"));

    // Without an on-cancel nothing is called, and the window still closes.
    auto pParam = param(7);
    // An empty std::function throws when called, so the window has to test it first.
    pParam->onCancel = nullptr;
    MercenarySelect::createOrOpen(pParam);
    harness().runUntil([&] { return pAgain->getState() == MercenarySelect::kState_List; });
    pAgain->getCloseButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.5);
    // Still the two cancels from before; this third closing adds none.
    EXPECT_EQ(m_calls.size(), 2u);
    EXPECT_FALSE(pAgain->isVisible());
}

} // namespace
