/*
 * Checks when and where the tutorial arrow appears, presses, follows and closes, by running the
 * harness clock and reading the nodes after each stretch. Arrows come from startTutorial on a
 * fixture layer: given a point, an arrow stands at that point plus its offset; given a node, it
 * approaches that node frame by frame. Time run within a test adds up, so changing one stretch
 * shifts the checks after it.
 */
#include "tutorial/overlay/TutorialArrow.h"

#include "../TutorialFixture.h"

#include "engine/pictures/Sprite.h"

#include <gtest/gtest.h>

namespace {

using jqv::TutorialArrow;

class TutorialArrowTest : public TutorialFixture {};

TEST_F(TutorialArrowTest, TheArrowWaitsItsDelayBouncesInAndThenPressesEveryOnePointTwoSeconds)
{
    TutorialArrow* pArrow = m_pUI->startTutorial(0.5F, TutorialArrow::kDirectionDown, 0,
                                                 engine::Vec2(300, 400), engine::Vec2(0, -25), 77);
    ASSERT_NE(nullptr, pArrow);
    EXPECT_EQ(engine::Vec2(300, 375), pArrow->getPosition());
    EXPECT_FLOAT_EQ(0.75F, pArrow->getScale());

    // Still inside the 0.5 s delay, so the container is flat; at 0.6 s the bounce has begun.
    harness().runFor(0.45);
    EXPECT_FLOAT_EQ(0.0F, pArrow->getContainer()->getScaleY());
    harness().runFor(0.15);
    EXPECT_GT(pArrow->getContainer()->getScaleY(), 0.0F);

    // In at 0.5 + 0.3 + 0.3 + 0.1 = 1.2 s; each loop presses 0.75 s in and lets go 0.45 s later.
    harness().runFor(1.3);
    // The clock stands at 0.45 + 0.15 + 1.3 = 1.9 s, just before the press at 1.2 + 0.75 = 1.95 s.
    // The later checks fall at 2.0 s, at 2.45 s after the release at 2.4 s, and at 3.2 s after the
    // next press at 3.15 s.
    EXPECT_TRUE(pArrow->getArrowPicture()->isVisible());
    harness().runFor(0.1);
    EXPECT_FALSE(pArrow->getArrowPicture()->isVisible());
    EXPECT_TRUE(pArrow->getPressedPicture()->isVisible());
    harness().runFor(0.45);
    EXPECT_TRUE(pArrow->getArrowPicture()->isVisible());
    harness().runFor(0.75);
    EXPECT_FALSE(pArrow->getArrowPicture()->isVisible());
}

TEST_F(TutorialArrowTest, TheCaptionFollowsTheArrowAQuarterStepLaterAndLabelThirteenHasNone)
{
    TutorialArrow* pPlain = m_pUI->startTutorial(0.0F, TutorialArrow::kDirectionUp, TutorialArrow::kLabelNone,
                                                 engine::Vec2(100, 100), engine::Vec2(), 1);
    TutorialArrow* pCaptioned = m_pUI->startTutorial(0.0F, TutorialArrow::kDirectionDown, 4,
                                                     engine::Vec2(300, 300), engine::Vec2(), 2);
    ASSERT_NE(nullptr, pPlain);
    ASSERT_NE(nullptr, pCaptioned);
    EXPECT_EQ(nullptr, pPlain->getCaption());
    ASSERT_NE(nullptr, pCaptioned->getCaption());
    EXPECT_EQ(engine::Vec2(0.15F, 0.5F), pCaptioned->getCaption()->getAnchorPoint());
    EXPECT_FLOAT_EQ(180.0F, pPlain->getArrowPicture()->getRotation());

    harness().runFor(0.1);
    EXPECT_GT(pCaptioned->getContainer()->getScaleY(), 0.0F);
    EXPECT_FLOAT_EQ(0.0F, pCaptioned->getCaption()->getScaleY());
    harness().runFor(0.1);
    EXPECT_GT(pCaptioned->getCaption()->getScaleY(), 0.0F);
}

TEST_F(TutorialArrowTest, AClosingArrowKeepsItsTagForATenthOfASecondThenRemovesItself)
{
    TutorialArrow* pArrow = m_pUI->startTutorial(0.0F, 0, 0, engine::Vec2(300, 400), engine::Vec2(), 1004);
    harness().runFor(1.0);

    pArrow->close();
    EXPECT_TRUE(pArrow->isClosing());
    harness().step(3);
    // A closing arrow still counts under its tag, so finding the tag does not mean the arrow is
    // open.
    EXPECT_EQ(1, arrowCount(m_pUI, 1004));
    harness().runFor(0.1);
    EXPECT_EQ(0, arrowCount(m_pUI, 1004));
}

TEST_F(TutorialArrowTest, ATracingArrowMovesHalfTheWayEachFrameAndHoldsItsTarget)
{
    engine::Node* pTarget = target(400, 600);
    TutorialArrow* pArrow = m_pField->startTutorial(0.0F, 0, 0, pTarget, engine::Vec2(0, -20), 1000);
    ASSERT_NE(nullptr, pArrow);
    EXPECT_EQ(engine::Vec2(), pArrow->getPosition());

    // The offset shrinks to 0.75 * -20 = -15, so the goal is (400, 585), and half the way from the
    // origin is (200, 292.5).
    harness().step();
    // Desired: the target plus the offset at the arrow's scale 0.75.
    EXPECT_EQ(engine::Vec2(200, 292.5F), pArrow->getPosition());
    harness().step();
    EXPECT_EQ(engine::Vec2(300, 438.75F), pArrow->getPosition());

    const unsigned before = pTarget->getReferenceCount();
    pTarget->removeFromParent();
    EXPECT_EQ(before - 1U, pTarget->getReferenceCount());
    EXPECT_EQ(pTarget, pArrow->getTraceTarget());
    // Even with its target off the scene the arrow halves the rest of the way: 300 to 350 and
    // 438.75 to 511.875.
    harness().step();
    EXPECT_EQ(engine::Vec2(350, 511.875F), pArrow->getPosition());
}

TEST_F(TutorialArrowTest, MovingTheOffsetMovesTheArrowByTheDifference)
{
    TutorialArrow* pArrow =
        m_pUI->startTutorial(0.0F, 0, 0, engine::Vec2(300, 400), engine::Vec2(10, -25), 1);
    // The arrow stands at (310, 375) and moves by (10, -25), new offset less old, with no scaling.
    pArrow->setOffset(engine::Vec2(20, -50));
    EXPECT_EQ(engine::Vec2(320, 350), pArrow->getPosition());
}

TEST_F(TutorialArrowTest, AMissingPictureMakesNoArrow)
{
    EXPECT_EQ(nullptr, TutorialArrow::create(0.0F, 0, 99, nullptr, engine::Vec2()));
}

} // namespace
