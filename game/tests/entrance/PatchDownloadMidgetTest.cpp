/*
 * Checks the animated character beside the patch status, which loops an idle animation and changes
 * to a completion animation on switchToComplete(). Both animations arrive some time after
 * creation, so most cases run frames until the players exist before they look at them. Cases that
 * need a different animation replace the file before startEntrance() and before the midget is
 * made. The last case goes through PatchStatus, which owns two such characters.
 */
#include "EntranceFixture.h"

#include "entrance/PatchDownloadMidget.h"
#include "entrance/PatchStatus.h"

#include <gtest/gtest.h>

namespace {

using jqv::PatchDownloadMidget;

class PatchDownloadMidgetTest : public EntranceFixture {
protected:
    // The check is needed because a case may never call makeMidget().
    ~PatchDownloadMidgetTest() override
    {
        if (m_pMidget) {
            m_pMidget->removeFromParent();
        }
    }

    // The fixture keeps the reference and the caller gets a plain pointer. Call it once in a case,
    // since the destructor takes only the latest midget out of the scene.
    PatchDownloadMidget*
    makeMidget(PatchDownloadMidget::MidgetType type = PatchDownloadMidget::kMidgetTypeKpo)
    {
        m_pMidget = PatchDownloadMidget::create(type);
        if (m_pMidget) {
            scene().addChild(m_pMidget.get());
        }
        return m_pMidget.get();
    }

    // Needs a midget to have been made. It stays false when either animation is refused, so such a
    // case has to wait for the other player alone.
    bool loaded() const { return m_pMidget->getIdlePlayer() && m_pMidget->getCompletedPlayer(); }

    engine::RefPtr<PatchDownloadMidget> m_pMidget;
};

TEST_F(PatchDownloadMidgetTest, TheIdleAnimationLoopsFromItsLoopFrameLabel)
{
    startEntrance();
    PatchDownloadMidget* pMidget = makeMidget();
    ASSERT_TRUE(runUntil([this] { return loaded(); }));
    // The label sits at tick 15 of 30 a second.
    EXPECT_FLOAT_EQ(pMidget->getLoopStart(), 0.5f);
    EXPECT_TRUE(pMidget->getIdlePlayer()->isVisible());
    EXPECT_FALSE(pMidget->getCompletedPlayer()->isVisible());

    harness().runFor(2.1);
    // Looping back to zero at two seconds would leave the time near 0.1, so the lower bound shows
    // that the loop returns to the label.
    EXPECT_GE(pMidget->getIdlePlayer()->getSeekTime(), 0.5f);
    EXPECT_LT(pMidget->getIdlePlayer()->getSeekTime(), 2.0f);
}

TEST_F(PatchDownloadMidgetTest, AnIdleAnimationWithoutTheLabelLoopsFromItsStart)
{
    overrideFile(PatchDownloadMidget::idleAnimation(PatchDownloadMidget::kMidgetTypeMdr), animation(60));
    startEntrance();
    PatchDownloadMidget* pMidget = makeMidget(PatchDownloadMidget::kMidgetTypeMdr);
    ASSERT_TRUE(runUntil([this] { return loaded(); }));
    EXPECT_FLOAT_EQ(pMidget->getLoopStart(), 0.0f);
}

TEST_F(PatchDownloadMidgetTest, AnIdleAnimationWithoutATimeScaleIsRefusedAndLeftOut)
{
    // The label is present at tick 15, but the last argument makes the time scale 0, which no tick
    // can be turned into seconds with.
    overrideFile(PatchDownloadMidget::idleAnimation(PatchDownloadMidget::kMidgetTypeKpo),
                 animation(60, "[loopFrame]", 15, 0));
    startEntrance();
    PatchDownloadMidget* pMidget = makeMidget();
    ASSERT_TRUE(runUntil([pMidget] { return pMidget->getCompletedPlayer() != nullptr; }));
    // Gives the idle animation further time to arrive, so that a null player means refused and not
    // merely late.
    harness().runFor(0.5);
    EXPECT_EQ(pMidget->getIdlePlayer(), nullptr);
    EXPECT_FLOAT_EQ(pMidget->getLoopStart(), 0.0f);
    pMidget->switchToComplete();
    // Completion is recorded even with no idle player, while the completion player is not visible
    // right after the call.
    EXPECT_TRUE(pMidget->isCompleted());
    EXPECT_FALSE(pMidget->getCompletedPlayer()->isVisible());
}

TEST_F(PatchDownloadMidgetTest, CompletionBeforeTheAnimationsArriveShowsOnlyTheCompletion)
{
    startEntrance();
    PatchDownloadMidget* pMidget = makeMidget();
    // Neither player need exist yet: the midget remembers the request and acts on it once they are
    // there.
    pMidget->switchToComplete();
    EXPECT_TRUE(pMidget->isCompleted());
    ASSERT_TRUE(runUntil([this] { return loaded(); }));
    harness().step();
    EXPECT_TRUE(pMidget->getCompletedPlayer()->isVisible());
    EXPECT_EQ(pMidget->getCompletedPlayer()->getState(), jqv::FlashPlayer::kStatePlaying);
    EXPECT_FALSE(pMidget->getIdlePlayer()->isVisible());
}

TEST_F(PatchDownloadMidgetTest, TheCompletionHoldsItsPoseBeforeTheEnd)
{
    startEntrance();
    PatchDownloadMidget* pMidget = makeMidget();
    ASSERT_TRUE(runUntil([this] { return loaded(); }));
    pMidget->switchToComplete();
    // The idle one hides 1000 ticks later, the completion of 1200 ticks stops at tick 200.
    harness().runFor(1000.0 / kTimeScale - 0.5);
    // Half a second short of the 1000 ticks; the next run ends half a second past them.
    EXPECT_TRUE(pMidget->getIdlePlayer()->isVisible());
    harness().runFor(1.0);
    EXPECT_FALSE(pMidget->getIdlePlayer()->isVisible());
    harness().runFor(1200.0 / kTimeScale - 1000.0 / kTimeScale + 0.5);
    // The three runs add up to 1200 ticks and one second, and the player rests at 200 ticks' worth
    // of seconds.
    jqv::FlashPlayer* pCompleted = pMidget->getCompletedPlayer();
    EXPECT_EQ(pCompleted->getState(), jqv::FlashPlayer::kStatePaused);
    EXPECT_NEAR(pCompleted->getSeekTime(), 200.0f / kTimeScale, 1e-3f);
}

TEST_F(PatchDownloadMidgetTest, TheStatusCheersBothCharactersAtCompletion)
{
    startEntrance();
    const engine::RefPtr<jqv::PatchStatus> pStatus = jqv::PatchStatus::create();
    ASSERT_NE(pStatus, nullptr);
    scene().addChild(pStatus.get());
    EXPECT_FLOAT_EQ(pStatus->getLeftMidget()->getPositionX(), -215.0f);
    EXPECT_FLOAT_EQ(pStatus->getRightMidget()->getPositionY(), 80.0f);
    // Passed on to both characters within the call, with no frame run in between.
    pStatus->setStatus(jqv::patcher::kRunningStateCompleted);
    EXPECT_TRUE(pStatus->getLeftMidget()->isCompleted());
    EXPECT_TRUE(pStatus->getRightMidget()->isCompleted());
    pStatus->removeFromParent();
}

} // namespace
