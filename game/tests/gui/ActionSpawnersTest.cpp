/*
 * Steps spawned actions by hand on a single node and compares scale, position, opacity and
 * visibility at chosen moments. Each test sets the node's state, passes a spawner's action to
 * start, then calls advance with slices of time that add up to the action's length. The arguments
 * are strings, and the expected values show which defaults replace missing ones.
 */
#include "GuiFixture.h"

#include "gui/ActionFactory.h"
#include "gui/FallOnFloorActionSpawner.h"
#include "gui/IconPopUpActionSpawner.h"
#include "gui/IconStageInActionSpawner.h"
#include "gui/IconStageOutActionSpawner.h"
#include "gui/PopUpDownEventActionSpawner.h"
#include "gui/TitleSlideInActionSpawner.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace {

using jqv::gui::IActionSpawner;

// Tolerance for values reached by interpolation, where float rounding rules out exact equality.
constexpr float kNear = 1.0e-4f;

// Plays a spawned action on a node by hand, time step by time step.
class ActionSpawnersTest : public GuiFixture {
protected:
    ActionSpawnersTest() : m_pNode(engine::Node::create()) {}

    // Binds the action to the node and takes a step of no time, so a test can check the starting
    // values before advance moves the clock. It may be called again in one test; the new action
    // then replaces the held one.
    void start(engine::FiniteTimeAction* pAction)
    {
        ASSERT_NE(pAction, nullptr);
        m_pAction = pAction;
        m_pAction->startWithTarget(m_pNode.get());
        m_pAction->step(0.0f);
    }
    void advance(float seconds) { m_pAction->step(seconds); }

    engine::RefPtr<engine::Node> m_pNode;
    engine::RefPtr<engine::FiniteTimeAction> m_pAction;
};

TEST_F(ActionSpawnersTest, IconPopUpSwellsAndSettlesInTwoHalves)
{
    // Scales at the start, the middle and the end. The trailing f in the text does not stop the
    // numbers from being read.
    const IActionSpawner::Arguments arguments = {"0.5f", "2.0f", "1.7f"};
    // Hidden and nearly transparent at first, so the checks below prove that the action itself
    // shows the node and makes it opaque.
    m_pNode->setVisible(false);
    m_pNode->setOpacity(10);

    start(jqv::gui::IconPopUpActionSpawner().createAction(0.25f, &arguments));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.25f);
    EXPECT_TRUE(m_pNode->isVisible());
    EXPECT_EQ(m_pNode->getOpacity(), 255);
    EXPECT_NEAR(m_pNode->getScale(), 0.5f, kNear);
    // Half of 0.25 s, the moment of the peak scale.
    advance(0.125f);
    EXPECT_NEAR(m_pNode->getScale(), 2.0f, kNear);
    advance(0.125f);
    EXPECT_NEAR(m_pNode->getScale(), 1.7f, kNear);
    EXPECT_TRUE(m_pAction->isDone());
}

TEST_F(ActionSpawnersTest, IconPopUpKeepsItsDefaultsForMissingArgumentsAndIgnoresExtraOnes)
{
    // Text that is not a number counts as 0, so "abc" makes the middle scale 0.0 instead of the
    // default, and the fourth entry has no effect.
    const IActionSpawner::Arguments four = {"1.2", "abc", "0.8", "9"};

    start(jqv::gui::IconPopUpActionSpawner().createAction(0.5f, &four));
    EXPECT_NEAR(m_pNode->getScale(), 1.2f, kNear);
    advance(0.25f);
    EXPECT_NEAR(m_pNode->getScale(), 0.0f, kNear);
    advance(0.25f);
    EXPECT_NEAR(m_pNode->getScale(), 0.8f, kNear);

    // An empty list leaves the defaults in force: 1.6 at the middle and 1.0 at the end.
    const IActionSpawner::Arguments none;
    start(jqv::gui::IconPopUpActionSpawner().createAction(0.5f, &none));
    advance(0.25f);
    EXPECT_NEAR(m_pNode->getScale(), 1.6f, kNear);
    advance(0.25f);
    EXPECT_NEAR(m_pNode->getScale(), 1.0f, kNear);
}

TEST_F(ActionSpawnersTest, PopUpDownGrowsADialogWhileItFadesIn)
{
    m_pNode->setVisible(false);
    const auto* pSpawner =
        jqv::gui::ActionFactory::getEventActionSpawner<jqv::gui::PopUpDownEventActionSpawner>(
            jqv::gui::PopUpDownEventActionSpawner::kActionName);
    ASSERT_NE(pSpawner, nullptr);

    start(pSpawner->createBeginAction(0.2f, nullptr));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.2f);
    EXPECT_TRUE(m_pNode->isVisible());
    EXPECT_NEAR(m_pNode->getScale(), 0.3f, kNear);
    EXPECT_EQ(m_pNode->getOpacity(), 0);
    // At 0.16 s of 0.2 s the dialog is larger than its final size; the remaining 0.04 s brings it
    // back to 1.0.
    advance(0.16f);
    EXPECT_GT(m_pNode->getScale(), 1.0f);
    advance(0.04f);
    EXPECT_NEAR(m_pNode->getScale(), 1.0f, kNear);
    EXPECT_EQ(m_pNode->getOpacity(), 255);
}

TEST_F(ActionSpawnersTest, PopUpDownShrinksAndHidesADialogAtTheEnd)
{
    // The single argument is the scale the dialog shrinks to.
    const IActionSpawner::Arguments arguments = {"0.5"};

    start(jqv::gui::PopUpDownEventActionSpawner().createEndAction(0.15f, &arguments));
    EXPECT_TRUE(m_pNode->isVisible());
    advance(0.15f);

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.15f);
    EXPECT_NEAR(m_pNode->getScale(), 0.5f, kNear);
    EXPECT_EQ(m_pNode->getOpacity(), 0);
    // Hiding comes at the end, as the node was still visible when the action started.
    EXPECT_FALSE(m_pNode->isVisible());
    // This spawner answers requests for a touch action or a plain action with null, so callers
    // must be ready for that.
    EXPECT_EQ(jqv::gui::PopUpDownEventActionSpawner().createTouchDownAction(0.1f, nullptr), nullptr);
    EXPECT_EQ(jqv::gui::PopUpDownEventActionSpawner().createAction(0.1f, nullptr), nullptr);
}

TEST_F(ActionSpawnersTest, FallOnFloorLiftsTheMarkAndDropsItWhileItTurns)
{
    m_pNode->setPosition(50, 10);

    // The requested 3.0 s is not used: the action lasts 0.5 s whatever is asked here.
    start(jqv::gui::FallOnFloorActionSpawner().createAction(3.0f, nullptr));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.5f);
    // The node is lifted 100 above its resting place, from y 10 to 110, and has to land on 10
    // again.
    EXPECT_EQ(m_pNode->getPosition(), engine::Vec2(50, 110));
    EXPECT_FLOAT_EQ(m_pNode->getRotation(), 0.0f);
    advance(0.3f);
    // No turn has begun at 0.3 s; the whole -8 degrees falls in the last 0.2 s.
    EXPECT_FLOAT_EQ(m_pNode->getRotation(), 0.0f);
    advance(0.2f);
    EXPECT_NEAR(m_pNode->getPositionY(), 10.0f, kNear);
    EXPECT_NEAR(m_pNode->getRotation(), -8.0f, kNear);
}

TEST_F(ActionSpawnersTest, IconStageInSlidesBackFromTheRightWhileItFadesIn)
{
    // The first argument is a wait and the second the slide time, while the 0.4 s passed to
    // createAction is the fade. The total is 0.1 + 0.4 = 0.5 s, with the slide over at 0.1 + 0.2 =
    // 0.3 s.
    const IActionSpawner::Arguments arguments = {"0.1", "0.2"};
    m_pNode->setOpacity(0);

    start(jqv::gui::IconStageInActionSpawner().createAction(0.4f, &arguments));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.5f);
    EXPECT_NEAR(m_pNode->getPositionX(), 100.0f, kNear);
    advance(0.1f);
    // Still at the offset of 100, because the wait has only just ended.
    EXPECT_NEAR(m_pNode->getPositionX(), 100.0f, kNear);
    advance(0.2f);
    EXPECT_NEAR(m_pNode->getPositionX(), 0.0f, kNear);
    EXPECT_LT(m_pNode->getOpacity(), 255);
    advance(0.2f);
    EXPECT_EQ(m_pNode->getOpacity(), 255);
}

TEST_F(ActionSpawnersTest, IconStageOutSlidesAwayWhileItFadesOut)
{
    start(jqv::gui::IconStageOutActionSpawner().createAction(0.3f, nullptr));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 0.3f);
    advance(0.1f);
    // The slide is already at 100 after a third of the time, while the node becomes fully
    // transparent by the end.
    EXPECT_NEAR(m_pNode->getPositionX(), 100.0f, kNear);
    advance(0.2f);
    EXPECT_EQ(m_pNode->getOpacity(), 0);
}

TEST_F(ActionSpawnersTest, TitleSlideInComesOneDesignWidthFromTheLeft)
{
    m_pNode->setPosition(10, 0);
    m_pNode->setOpacity(0);

    start(jqv::gui::TitleSlideInActionSpawner().createAction(1.0f, nullptr));

    EXPECT_FLOAT_EQ(m_pAction->getDuration(), 1.0f);
    // The start is 720 to the left of the resting place: 10 - 720 = -710.
    EXPECT_NEAR(m_pNode->getPositionX(), -710.0f, kNear);
    advance(0.5f);
    EXPECT_EQ(m_pNode->getOpacity(), 255);
    // Halfway between -710 and 10 is -350, so the slide runs at an even speed, and the node is
    // already opaque by then.
    EXPECT_NEAR(m_pNode->getPositionX(), -350.0f, kNear);
    advance(0.5f);
    EXPECT_NEAR(m_pNode->getPositionX(), 10.0f, kNear);
}

} // namespace
