/*
 * Builds the information bar from a layout and checks its labels, button fades, timer position and
 * trophy display against a recorded own character and the quest manager. bar() starts the HUD and
 * puts the bar on the root, so data for the first display must be set before it; later changes
 * come through events or listeners. The bar registers listeners that go when it leaves the scene.
 * Tests with a quest remove the bar before they clear the shared quest manager.
 */
#include "hud/InformationBar.h"

#include "../quest/QuestTestMessages.h"
#include "FrontHudFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "hud/port/ItemTablesPort.h"
#include "hud/timer/LimitTimer.h"
#include "network/quest/QuestTrophyInfo.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "quest/QuestManager.h"

#include "engine/actions/RepeatForever.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using jqv::InformationBar;

class JobTables : public jqv::ItemTablesPort {
public:
    // Job 7 is the only known one, at level 42. Tests use job 3 for the missing case and a
    // character level of 18, so the number shown tells which source was used.
    std::optional<int> findJobLevel(int jobID) const override
    {
        return jobID == 7 ? std::optional<int>(42) : std::nullopt;
    }
};

class InformationBarTest : public FrontHudFixture {
protected:
    // Gives null when the layout lacks a part. The bar is owned by the root once added, so the
    // returned pointer holds only while the bar stays there, unless the caller keeps a reference.
    InformationBar* bar(const std::string& layout = "InformationBar")
    {
        start(layout);
        InformationBar* pBar = InformationBar::create();
        if (pBar) {
            m_pRoot->addChildComponent(pBar);
        }
        return pBar;
    }

    testkit::ScopedPort<jqv::ItemTablesPort> m_tables{std::make_unique<JobTables>()};
};

TEST_F(InformationBarTest, ALayoutMissingAPartMakesNoBar)
{
    // The last argument names the part left out of the layout; creation must fail and the log must
    // name that part.
    start("InformationBar", "", "btnShop");

    EXPECT_EQ(nullptr, InformationBar::create());
    EXPECT_TRUE(log().contains("btnShop"));
}

TEST_F(InformationBarTest, WithoutAQuestTheTrophyButtonIsHiddenAndTheCountIsZeroAndWhite)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    // Longer than either fade, so the opacities below are final values and not steps on the way.
    harness().runFor(0.2);

    EXPECT_FALSE(pBar->getBtnTrophy()->isTouchEnabled());
    EXPECT_EQ(0, pBar->getBtnTrophy()->getOpacity());
    EXPECT_EQ(0, pBar->getLabelCount()->getNumber());
    EXPECT_EQ(engine::Color3B::WHITE, pBar->getBtnTrophy()->getNormalComponent()->getColor());
    EXPECT_EQ(0U, pBar->getBtnTrophy()->getNormalComponent()->getNumberOfRunningActions());
    // No quest and no voyage stay: the timer stays hidden.
    EXPECT_EQ(0, pBar->getBtnTimer()->getOpacity());
    // Without a quest the community and shop buttons show.
    EXPECT_EQ(255, pBar->getBtnCommunity()->getOpacity());
    EXPECT_TRUE(pBar->getBtnCommunity()->isTouchEnabled());
}

TEST_F(InformationBarTest, ButtonsFadeInOverFiftyMillisecondsAndOutOverAHundred)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    harness().runFor(0.2);

    pBar->visibleShopBtn(false);
    // Touch is switched at once and not at the end of the fade, so a disappearing button can no
    // longer be pressed.
    EXPECT_FALSE(pBar->getBtnShop()->isTouchEnabled());
    harness().runFor(0.06);
    // At 0.06 of 0.1 seconds the button is still partly visible; the next 0.06 seconds pass the
    // end and bring it to 0.
    EXPECT_GT(pBar->getBtnShop()->getOpacity(), 0);
    harness().runFor(0.06);
    EXPECT_EQ(0, pBar->getBtnShop()->getOpacity());

    pBar->visibleShopBtn(true);
    EXPECT_TRUE(pBar->getBtnShop()->isTouchEnabled());
    harness().runFor(0.06);
    // The same 0.06 seconds are enough for the whole fade in, which takes only 0.05.
    EXPECT_EQ(255, pBar->getBtnShop()->getOpacity());
}

TEST_F(InformationBarTest, ThePaymentLabelShowsPaidAndFreePointsTogether)
{
    m_pOwn->paid = 120;
    m_pOwn->free = 35;
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    // 120 paid and 35 free points give 155. After the change below, 400 and 35 give 435.
    EXPECT_EQ(155, pBar->getLabelPayment()->getNumber());

    m_pOwn->paid = 400;
    ASSERT_EQ(1U, m_pOwn->paymentListeners.size());
    // Changing the field tells nobody, so the registered listener is called by hand in place of
    // the port.
    m_pOwn->paymentListeners.begin()->second();
    EXPECT_EQ(435, pBar->getLabelPayment()->getNumber());
}

TEST_F(InformationBarTest, AJobMissingFromTheDictionaryHidesTheJobImagesAndShowsTheCharacterLevel)
{
    m_pOwn->param.money = 5000;
    m_pOwn->param.jobID = 3;
    m_pOwn->param.level = 18;
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);

    EXPECT_EQ(5000, pBar->getLabelMoney()->getNumber());
    // Job 3 has no level in the tables, so the character's own 18 is shown in place of a job
    // level.
    EXPECT_EQ(18, pBar->getLabelLevel()->getNumber());
    EXPECT_FALSE(pBar->getImageJobName()->isVisible());
    EXPECT_FALSE(pBar->getImageJobColor()->isVisible());
}

TEST_F(InformationBarTest, AKnownJobShowsItsLevelAndImages)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    jqv::HudPlayerParam param;
    param.jobID = 7;
    param.level = 18;

    // The bar already exists, so the new job reaches it only through this event. Job 7 is found,
    // and its 42 takes the place of the character level 18.
    m_pOwn->raise(jqv::OwnCharacterPort::kEventPlayerParam, jqv::cc_make_capsule(param));

    EXPECT_EQ(42, pBar->getLabelLevel()->getNumber());
    EXPECT_TRUE(pBar->getImageJobName()->isVisible());
    EXPECT_TRUE(pBar->getImageJobColor()->isVisible());
    EXPECT_EQ(engine::Size(40, 20), pBar->getImageJobName()->getContentSize());
}

TEST_F(InformationBarTest, WithPvPInformationTheJobIsThePvPJob)
{
    // Both jobs are set: 7 from the PvP information and 3 from the character. The level 42 shows
    // that the PvP one wins, since job 3 would give 18.
    m_pOwn->pvpJobID = 7;
    m_pOwn->param.jobID = 3;
    m_pOwn->param.level = 18;
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);

    EXPECT_EQ(42, pBar->getLabelLevel()->getNumber());
    EXPECT_TRUE(pBar->getImageJobName()->isVisible());
}

TEST_F(InformationBarTest, TheTimerButtonMovesAsideOnceAndComesBack)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    const float initial = pBar->getBtnTimerPlace()->getPositionX();

    // Ending without a start must not move the button, or it would drift to the left of its place.
    pBar->endAdjustmentTimerBtn();
    EXPECT_FLOAT_EQ(initial, pBar->getBtnTimerPlace()->getPositionX());
    pBar->startAdjustmentTimerBtn();
    // The second start is ignored: the shift is 60 in total, not 120, so one end brings the button
    // back.
    pBar->startAdjustmentTimerBtn();
    EXPECT_FLOAT_EQ(initial + 60.0F, pBar->getBtnTimerPlace()->getPositionX());
    pBar->endAdjustmentTimerBtn();
    EXPECT_FLOAT_EQ(initial, pBar->getBtnTimerPlace()->getPositionX());
}

TEST_F(InformationBarTest, TheCoversFollowTheirSwitches)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);

    pBar->visibleCommunityBtnCover(false);
    pBar->visibleShopBtnCover(true);

    EXPECT_FALSE(pBar->getBtnCommunityCover()->isVisible());
    EXPECT_TRUE(pBar->getBtnShopCover()->isVisible());
}

TEST_F(InformationBarTest, LeavingTheSceneRemovesTheOwnCharacterListeners)
{
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    // These counts make the empty checks below meaningful, since they show that the bar had
    // registered itself. A listener left behind would call into a bar that is gone.
    EXPECT_EQ(2U, m_pOwn->listeners.size());
    EXPECT_EQ(1U, m_pOwn->paymentListeners.size());

    pBar->removeFromParent();

    EXPECT_TRUE(m_pOwn->listeners.empty());
    EXPECT_TRUE(m_pOwn->paymentListeners.empty());
}

TEST_F(InformationBarTest, TrophiesGatheredInTheRunningQuestBlinkWhiteAndBlack)
{
    jqv::QuestManager& quests = jqv::QuestManager::getInstance();
    quests.recvQuestInfoBase(questtest::base(900, 1001));
    quests.recvState(questtest::stateMessage(3, 900, 1000), 3);
    // The trophies are shown only for a quest in progress, so the state is confirmed before the
    // bar is built.
    ASSERT_TRUE(quests.getActiveQuestOne()->isStateProgress());
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    jqv::gui::Component* pImage = pBar->getBtnTrophy()->getNormalComponent();
    EXPECT_EQ(0, pBar->getLabelCount()->getNumber());
    EXPECT_EQ(0U, pImage->getNumberOfRunningActions());

    auto* pInfo = jqv::QuestTrophyInfo::create();
    // The id matches the active quest 900, so the bar takes these trophies as its own.
    pInfo->uid = questtest::uid(900);
    GmClProto::t_QuestTrophyBaseItem item;
    item.item_cnt = 2;
    pInfo->data.add(item);
    item.item_cnt = 3;
    pInfo->data.add(item);
    // The two items hold 2 and 3 pieces; the label shows their sum, 5, not the number of entries.
    quests.recvQuestTrophyInfo(pInfo);

    EXPECT_EQ(5, pBar->getLabelCount()->getNumber());
    EXPECT_EQ(1U, pImage->getNumberOfRunningActions());
    // The blink is white half a second in and black after a full second; the single running action
    // drives it.
    harness().runFor(0.5);
    EXPECT_EQ(engine::Color3B::WHITE, pImage->getColor());
    harness().runFor(0.5);
    EXPECT_EQ(engine::Color3B::BLACK, pImage->getColor());
    EXPECT_TRUE(pBar->getBtnTrophy()->isTouchEnabled());
    // The bar goes first, so it is no longer listening when the quests are cleared. The manager is
    // a singleton, and its quest would otherwise reach the next test.
    pBar->removeFromParent();
    quests.clear();
}

// The bar with the game server on a scripted peer, so that what the bar asks for is read back.
class InformationBarOnlineTest : public InformationBarTest {
protected:
    // Runs before the test body, so the connection is up before any bar enters the scene and sends
    // its request.
    void SetUp() override { m_server.login(); }

    testkit::LoggedInGame m_server{harness()};
};

TEST_F(InformationBarOnlineTest, EnteringTheSceneAsksTheServerForTheTrophiesOfTheRunningQuestEachTime)
{
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
    jqv::QuestManager& quests = jqv::QuestManager::getInstance();
    quests.recvQuestInfoBase(questtest::base(900, 1001));
    quests.recvState(questtest::stateMessage(3, 900, 1000), 3);
    InformationBar* pBar = bar();
    ASSERT_NE(nullptr, pBar);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_INFO_REQ, 1));

    // Leaving the parent gives up the parent's reference, so this one keeps the bar alive until it
    // is added again.
    engine::RefPtr<InformationBar> pKept(pBar);
    pBar->removeFromParent();
    m_pRoot->addChildComponent(pBar);
    // The count includes the first request, so 2 means that entering again sent one more.
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_INFO_REQ, 2));
    for (testkit::GameProcedureReader request :
         m_server.sent(Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_INFO_REQ)) {
        // Each request holds just two numbers, the quest's id as 0 and 900, with nothing after
        // them.
        EXPECT_EQ(0, request.i32());
        EXPECT_EQ(900, request.i32());
        EXPECT_TRUE(request.atEnd());
    }
    pBar->removeFromParent();
    quests.clear();
}

} // namespace
