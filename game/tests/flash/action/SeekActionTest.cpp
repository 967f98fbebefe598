/*
 * Checks the action that scrubs a player along a stretch of its animation over a given time,
 * stepping the clock at sixty frames a second. While it runs, the player is paused and the action
 * sets its seek time; at the end a player that was playing goes on, and one that was stopped stays
 * paused. The expected times follow from linear motion between the two ends. The arguments of
 * create are the duration, the start and the end.
 */
#include "../FlashPlayerFixture.h"

#include "flash/action/SeekAction.h"

#include "engine/actions/ActionManager.h"
#include "engine/loop/Director.h"

namespace {

using jqv::FlashPlayer;
using jqv::flash::play_action::SeekAction;

constexpr float kFrame = 1.0f / 60.0f;

class SeekActionTest : public flashtest::PlayerFixture {
protected:
    // The duration counts document frames at 30 a second, so the 90 used here make an animation of
    // 3 s.
    FlashPlayer& onScene(int duration)
    {
        FlashPlayer& p = player(flashtest::imageDocument(duration));
        m_harness.scene().addChild(&p);
        return p;
    }
};

TEST_F(SeekActionTest, ANoughtToNoughtScrubOfNoDurationRunsTheWholeAnimationAndResumesAPlayingPlayer)
{
    FlashPlayer& p = onScene(90);
    p.play();
    // An end of 0 stands for the end of the animation and a duration of 0 for its natural length:
    // 0 to 3 s in 180 steps.
    p.runAction(SeekAction::create(0.0f, 0.0f, 0.0f));
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    EXPECT_NEAR(p.getSeekTime(), kFrame, 1e-4f);
    m_harness.step(89);
    EXPECT_NEAR(p.getSeekTime(), 1.5f, 1e-4f);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    // Step 179 of 180: the scrub is still in charge of the player.
    m_harness.step(89);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    // The scrub ends just before the end, so the resumed player passes it in the same frame.
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePlaying);
    EXPECT_EQ(p.getRepeatCount(), 1u);
    EXPECT_LT(p.getSeekTime(), 2.0f * kFrame);
}

TEST_F(SeekActionTest, AStoppedPlayerIsRewoundAndStaysPausedAtTheEnd)
{
    FlashPlayer& p = onScene(90);
    // Covers 2 s of animation in 1 s, twice the normal speed. After 30 steps the time is 0.5 + 2 *
    // 0.5 = 1.5, and after 60 it is 2.5.
    p.runAction(SeekAction::create(1.0f, 0.5f, 2.5f));
    m_harness.step(30);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    EXPECT_NEAR(p.getSeekTime(), 1.5f, 1e-4f);
    m_harness.step(30);
    EXPECT_NEAR(p.getSeekTime(), 2.5f, 1e-4f);
    // The action is over by now; half a second more must not move the player.
    m_harness.step(30);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    EXPECT_NEAR(p.getSeekTime(), 2.5f, 1e-4f);
}

TEST_F(SeekActionTest, TheReverseScrubsTheOtherWay)
{
    FlashPlayer& p = onScene(90);
    SeekAction* pForward = SeekAction::create(1.0f, 0.5f, 2.5f);
    SeekAction* pBackward = pForward->reverse();
    EXPECT_TRUE(pBackward->isReversed());
    EXPECT_FALSE(pBackward->reverse()->isReversed());
    EXPECT_EQ(pBackward->getDuration(), 1.0f);
    p.runAction(pBackward);
    // A quarter of the way back from 2.5 is 2.5 - 2 * 0.25 = 2.0; the next 45 steps finish at 0.5.
    m_harness.step(15);
    EXPECT_NEAR(p.getSeekTime(), 2.0f, 1e-4f);
    m_harness.step(45);
    EXPECT_NEAR(p.getSeekTime(), 0.5f, 1e-4f);
}

TEST_F(SeekActionTest, ACloneKeepsTheParameters)
{
    SeekAction* pClone = SeekAction::create(2.0f, 0.25f, 1.0f)->clone();
    EXPECT_EQ(pClone->getDuration(), 2.0f);
    EXPECT_EQ(pClone->getFrom(), 0.25f);
    EXPECT_EQ(pClone->getTo(), 1.0f);
    EXPECT_FALSE(pClone->isReversed());
}

TEST_F(SeekActionTest, OnANodeThatIsNoPlayerItOnlyWaits)
{
    auto* pNode = engine::Node::create();
    m_harness.scene().addChild(pNode);
    pNode->runAction(SeekAction::create(0.5f, 0.0f, 0.0f));
    const engine::ActionManager& actions = m_harness.director().getActionManager();
    // 0.5 s is 30 frames, so after 29 the action still runs. The two steps that follow leave one
    // to spare for rounding in the summed time.
    m_harness.step(29);
    EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(pNode), 1u);
    m_harness.step(2);
    EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(pNode), 0u);
}

} // namespace
