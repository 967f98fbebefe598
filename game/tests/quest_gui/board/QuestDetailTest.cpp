/*
 * Tests the quest detail window and its variant for a running quest, from the texts shown to
 * retiring and the reward button. The fixture loads quest records, enchant costs and clear
 * history, and tests open a window by quest id and then tap its buttons. Requests are read back as
 * bytes from the test server, while answers are handed straight to QuestManager. A retire test
 * therefore needs a running quest before the window opens, and a login before a request can go
 * out.
 */
#include "../QuestDetailFixture.h"

#include "gui/Group.h"
#include "network/quest/QuestRetireResponse.h"
#include "quest_gui/board/QuestAcceptRewardDetail.h"
#include "quest_gui/board/QuestDetail.h"
#include "quest_gui/board/QuestDetailAccepted.h"
#include "quest_gui/board/QuestRetirePvPConfirm.h"
#include "quest_gui/stamp/QuestAcceptStampWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using jqv::QuestDetail;
using jqv::QuestDetailAccepted;
using jqv::QuestRetirePvPConfirm;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The value that opens the expected retire message in retireBytes.
constexpr std::uint32_t kRetireRequest = 0x8711ea43;

// Supplies the part names for the battle point confirmation. The tests reach its message and both
// buttons through the window's getters.
std::string confirmLayout()
{
    using namespace questgui;
    return layout(root({button("buttonDecision"), button("buttonCancel"), button("buttonBlackCurtain"),
                        nineSlice("imageBackground", 500, 300), label("labelMessage")},
                       720, 1104));
}

// Builds a record whose texts exercise the display rules: the empty strings among the conditions
// must not produce labels. A clearLimit of 0 means no limit, so quest 41 shows "Cleared 3 times"
// while quest 42, with limit 5, shows "Cleared 3 of 5 times".
GmClProto::t_QuestSrcData detailQuest(int id, int clearLimit, int enchants = 0x3)
{
    GmClProto::t_QuestSrcData record = questgui::enchantQuest(id, enchants);
    record.clear_limit = clearLimit;
    record.achieve_condition = questtest::strings({"Beat the boss", "", "Find the key"});
    record.failure_condition = questtest::strings({"", "Fall asleep"});
    // The doubled backslash puts a backslash and the letter n into the record, not a line break.
    // The window has to turn the pair into a real one, which the first test checks.
    const std::string tips = "Cave\\nDeep";
    record.detail_str = tavol::string(tips.begin(), tips.end());
    return record;
}

class QuestDetailTest : public questgui::QuestDetailFixture {
protected:
    // The confirmation layout has to be in the package before startDetails, which takes the
    // package over by move. Quests 41 and 42 get the same history, so only the clear limit
    // separates their count texts. Quest 43 offers no enchants, which the button spacing test
    // relies on.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(QuestRetirePvPConfirm::kLayoutFile, confirmLayout());
        startDetails(std::move(package));
        questgui::setEnchants({30, 50});
        GmClProto::t_QuestCategorySrcDataArray chapters;
        chapters.add(questtest::chapter(1, 0));
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        addQuests({detailQuest(41, 0), detailQuest(42, 5), detailQuest(43, 0, 0)});
        addHistory(41, 4, 3);
        addHistory(42, 4, 3);
    }

    // Creates the window, runs one harness step and then looks it up by type. A window that failed
    // to open gives null, so tests can check for refusal with the same helper. The lookup ignores
    // the quest id, so an earlier window of the same type should be closed first.
    template <class T> std::shared_ptr<T> open(int questID)
    {
        jqv::gui::WindowManager::createWindow<T>(
            nullptr, engine::Rect(0, 0, 720, 1104),
            jqv::cc_make_shared(jqv::QuestDetailViewInfo::create(questID)));
        harness().step();
        return jqv::gui::WindowManager::searchWindow<T>();
    }

    // The name must belong to a Label in the layout, because the search result is used without a
    // null check.
    static std::string text(const QuestDetail& window, const char* name)
    {
        return window.getLayoutRoot()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    static jqv::gui::Group& group(const QuestDetail& window, const char* name)
    {
        return *window.getLayoutRoot()->findChildComponentByName<jqv::gui::Group>(name);
    }

    // Bypasses the server and delivers the answer directly. Passing kActiveLow names the running
    // quest and any other value a different one; the tests use result 1 for success and 0 for
    // failure.
    static void answerRetire(int low, int result)
    {
        jqv::QuestRetireResponse* pAnswer = jqv::QuestRetireResponse::create();
        pAnswer->uid = questtest::uid(low);
        pAnswer->result = result;
        jqv::QuestManager::getInstance().recvQuestRetire_Response(pAnswer);
    }

    // The expected message is the request value, a zero and kActiveLow, the same low number
    // answerRetire uses for the running quest.
    static GameProcedureWriter retireBytes()
    {
        return GameProcedureWriter(kRetireRequest).i32(0).i32(kActiveLow);
    }
};

TEST_F(QuestDetailTest, TheDetailShowsTheClearCountConditionsAndTheExplanationOnTwoLines)
{
    struct Case {
        int questID;
        std::string clears;
    };
    for (const Case& c : std::vector<Case>{{41, "Cleared 3 times"}, {42, "Cleared 3 of 5 times"}}) {
        const auto pWindow = open<QuestDetail>(c.questID);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(text(*pWindow, "labelClearNum"), c.clears);
        EXPECT_THAT(labels(group(*pWindow, "groupClearText")), ElementsAre("Beat the boss", "Find the key"));
        EXPECT_THAT(labels(group(*pWindow, "groupFailure")), ElementsAre("Fall asleep"));
        EXPECT_EQ(text(*pWindow, "labelTips"), "Cave\nDeep");
        ASSERT_NE(pWindow->getBanner(), nullptr);
        // Closes the window so that the next pass finds the one for its own quest.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

// Quest 404 was never added. Quest 41 was, so the second null comes from the replaced layout,
// which holds nothing but btnNo.
TEST_F(QuestDetailTest, AQuestWithoutMasterDataOrALayoutWithoutAPartOpensNothing)
{
    EXPECT_EQ(open<QuestDetail>(404), nullptr);
    defineLayout("gui/quest/board/guiQuestDetail.lua",
                 questgui::layout(questgui::root({questgui::button("btnNo")})));
    EXPECT_EQ(open<QuestDetail>(41), nullptr);
}

TEST_F(QuestDetailTest, InTheProgressStateTheClearConditionsAreTheRunningQuestsProgressAlsoForAnotherQuest)
{
    // The progress belongs to quest 41 although the window is opened for 42. Its two strings must
    // replace "Beat the boss" and "Find the key" from the record.
    runQuest(41, {"Boss 0/1", "Keys 1/3"});
    const auto pWindow = open<QuestDetailAccepted>(42);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_THAT(labels(group(*pWindow, "groupClearText")), ElementsAre("Boss 0/1", "Keys 1/3"));
    EXPECT_THAT(labels(group(*pWindow, "groupFailure")), ElementsAre("Fall asleep"));
}

TEST_F(QuestDetailTest, RetiringWithoutBattlePointsSendsOneRequestAndASuccessForTheRunningQuestCloses)
{
    login();
    runQuest(41, {"Boss 0/1"});
    const auto pWindow = open<QuestDetailAccepted>(41);
    ASSERT_NE(pWindow, nullptr);
    // The second tap arrives while the first retire is still pending and must not send another
    // request.
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    ASSERT_TRUE(serverGot(1));
    // The extra steps give a second request time to show up before the sent messages are compared
    // with exactly one.
    harness().step(5);
    EXPECT_THAT(sent(), ElementsAre(retireBytes().bytes()));
    EXPECT_TRUE(pWindow->isRetirePending());
    EXPECT_FALSE(pWindow->getLayoutRoot()->isVisible());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>(), nullptr);

    answerRetire(kActiveLow, 1);
    harness().step(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestDetailAccepted>(), nullptr);
    EXPECT_TRUE(popUps().empty());
}

// Covers both ways an answer can fail: result 0 for the running quest, and result 1 for a quest
// whose low number is one higher. The second pass reuses the same window, so it also proves that
// the first error left the retire button working.
TEST_F(QuestDetailTest, AFailedRetireOrASuccessForAnotherQuestShowsTheErrorAndRestoresTheWindow)
{
    login();
    runQuest(41, {"Boss 0/1"});
    const auto pWindow = open<QuestDetailAccepted>(41);
    struct Case {
        int low;
        int result;
    };
    for (const Case& c : std::vector<Case>{{kActiveLow, 0}, {kActiveLow + 1, 1}}) {
        tap(*pWindow->getLayoutRoot(), "btnRetire");
        ASSERT_TRUE(pWindow->isRetirePending());
        answerRetire(c.low, c.result);
        EXPECT_EQ(popUpText(), "Retire failed");
        ASSERT_TRUE(answerPopUp("BtnTouch"));
        EXPECT_FALSE(pWindow->isRetirePending());
        EXPECT_TRUE(pWindow->getLayoutRoot()->isVisible());
    }
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestDetailAccepted>(), nullptr);
}

// Without a login the tap leads straight to the error. After the login the request goes out but no
// answer is delivered, so only the timeout can end the wait.
TEST_F(QuestDetailTest, WithoutAConnectionTheRetireFailsAtOnceAndALostAnswerFreesTheWindowAfterFifteenSeconds)
{
    runQuest(41, {"Boss 0/1"});
    const auto pWindow = open<QuestDetailAccepted>(41);
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    EXPECT_EQ(popUpText(), "Retire failed");
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_FALSE(pWindow->isRetirePending());

    login();
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    ASSERT_TRUE(serverGot(1));
    // At 60 steps a second this is 840 steps, or 14 seconds, and the wait must still hold. The
    // next 61 bring it to 901, just past the 900 that make fifteen seconds.
    harness().step(60 * 14);
    EXPECT_TRUE(pWindow->isRetirePending());
    harness().step(61);
    EXPECT_FALSE(pWindow->isRetirePending());
    EXPECT_TRUE(pWindow->getLayoutRoot()->isVisible());
}

TEST_F(QuestDetailTest, BattlePointsAreConfirmedFirstAndARefusalLeavesTheWindowAsItWas)
{
    login();
    // A balance above zero is what brings up the confirmation, and the amount appears in its
    // message.
    m_owner.battlePoint = 120;
    runQuest(41, {"Boss 0/1"});
    const auto pWindow = open<QuestDetailAccepted>(41);
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    harness().step();
    auto pConfirm = jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>();
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->getLabelMessage()->getText(), "Lose 120 battle points?");
    pConfirm->getButtonCancel()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>(), nullptr);
    EXPECT_FALSE(pWindow->isRetirePending());
    EXPECT_TRUE(pWindow->getLayoutRoot()->isVisible());

    // Retiring again after the refusal must open a fresh confirmation. The single message found at
    // the end also proves that the cancelled attempt sent nothing.
    tap(*pWindow->getLayoutRoot(), "btnRetire");
    harness().step();
    pConfirm = jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>();
    ASSERT_NE(pConfirm, nullptr);
    pConfirm->getButtonDecision()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(serverGot(1));
    EXPECT_THAT(sent(), ElementsAre(retireBytes().bytes()));
    EXPECT_TRUE(pWindow->isRetirePending());
}

// Quest 41 offers enchants and keeps the bonus button with a gap of 10. Quest 43 has none, so the
// button is hidden and the gap grows to 40, while the retire button stays visible in both cases.
TEST_F(QuestDetailTest, ARunningQuestWithoutEnchantsHidesTheBonusButtonAndSpacesTheRestBy40)
{
    struct Case {
        int questID;
        bool bonus;
        float gap;
    };
    for (const Case& c : std::vector<Case>{{41, true, 10.0f}, {43, false, 40.0f}}) {
        runQuest(c.questID, {"Boss 0/1"});
        const auto pWindow = open<QuestDetailAccepted>(c.questID);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getBonusButton()->isVisible(), c.bonus);
        EXPECT_TRUE(pWindow->getRetireButton()->isVisible());
        EXPECT_FLOAT_EQ(group(*pWindow, "groupButtons").getGap(), c.gap);
        jqv::gui::WindowManager::terminateAllWindowSync();
        // Clears the running quest, so the next pass starts its own from an empty manager.
        jqv::QuestManager::getInstance().terminate();
    }
}

TEST_F(QuestDetailTest, TheRewardButtonOpensTheStampCardForStampRewardsAndTheRewardDetailOtherwise)
{
    using jqv::QuestAcceptRewardDetail;
    using jqv::QuestAcceptStampWindow;
    using jqv::gui::WindowManager;
    GmClProto::t_QuestSrcData stamped = detailQuest(44, 10);
    // The stamp reward rule is what sends quest 44 to the stamp card; quest 41 has no such rule
    // and gets the reward detail.
    stamped.stamp_rewards.rewards.add(questgui::rule(2, {1}, questgui::rewards(1)));
    addQuests({stamped});
    addHistory(44, 1, 1);
    struct Case {
        int questID;
        bool stampCard;
    };
    for (const Case& c : std::vector<Case>{{44, true}, {41, false}}) {
        const auto pWindow = open<QuestDetail>(c.questID);
        ASSERT_NE(pWindow, nullptr) << c.questID;
        tap(*pWindow->getLayoutRoot(), "btnRewardDetail");
        harness().step();
        const auto pStampCard = WindowManager::searchWindow<QuestAcceptStampWindow>();
        EXPECT_EQ(pStampCard != nullptr, c.stampCard) << c.questID;
        // Together with the check above, this demands that exactly one of the two windows opens.
        EXPECT_EQ(WindowManager::searchWindow<QuestAcceptRewardDetail>() != nullptr, !c.stampCard)
            << c.questID;

        // Leaving the stage takes the stamp card along.
        WindowManager::closeWindow(pWindow);
        harness().step(3);
        EXPECT_EQ(WindowManager::searchWindow<QuestAcceptStampWindow>(), nullptr) << c.questID;
        WindowManager::terminateAllWindowSync();
    }
}

} // namespace
