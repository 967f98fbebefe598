/*
 * Checks the values that rotations, tints and jumps give at chosen points of their run. Most cases
 * go through sample, which starts an action by hand on a new node and updates it once, so no frame
 * timing enters the result. Two tests also play actions through the harness, to see that the end
 * falls on the right frame and that repeated rounds join up. The update argument is a fraction of
 * the duration, not seconds.
 */
#include "engine/actions/Delay.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Color3B;
using engine::IntervalAction;
using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using engine::testing::Harness;

class IntervalActionFormulaTest : public ::testing::Test {
protected:
    // A fresh node set up by `prepare`, with the action started on it and updated to `t`.
    RefPtr<Node> sample(IntervalAction* action, const std::function<void(Node&)>& prepare, float t)
    {
        RefPtr<Node> node = Node::create();
        // Has to come before the start, because the action takes its starting values from the node
        // at that moment.
        prepare(*node);
        action->startWithTarget(node.get());
        // A single jump to t, with no updates before it: the result must depend on the fraction
        // alone. One tint case passes 1.1 to see what happens beyond the end.
        action->update(t);
        action->stop();
        return node;
    }

    Harness harness;
};

TEST_F(IntervalActionFormulaTest, RotationsTurnByOrTheShorterWayTo)
{
    struct Case {
        const char* name;
        std::function<IntervalAction*()> make;
        float start;
        float t;
        float expected;
    };
    // RotateTo reduces the difference to at most half a turn: from 10 to 350 it is 340, taken as
    // -20, so the middle is 0. The end is still the requested 350 and not the equivalent -10. An
    // exact half turn goes in the positive direction, and 725 counts as 5, since two full turns
    // drop out.
    const Case cases[] = {
        {"by 90 from 30, middle", [] { return engine::RotateBy::create(1.0f, 90.0f); }, 30.0f, 0.5f, 75.0f},
        {"by 90 from 30, end", [] { return engine::RotateBy::create(1.0f, 90.0f); }, 30.0f, 1.0f, 120.0f},
        {"by -720, quarter", [] { return engine::RotateBy::create(2.0f, -720.0f); }, 0.0f, 0.25f, -180.0f},
        {"to 350 from 10 turns back", [] { return engine::RotateTo::create(1.0f, 350.0f); }, 10.0f, 0.5f,
         0.0f},
        {"to 350 from 10, end", [] { return engine::RotateTo::create(1.0f, 350.0f); }, 10.0f, 1.0f, 350.0f},
        {"to -170 from 170 turns on", [] { return engine::RotateTo::create(1.0f, -170.0f); }, 170.0f, 0.5f,
         180.0f},
        {"to -170 from 170, end", [] { return engine::RotateTo::create(1.0f, -170.0f); }, 170.0f, 1.0f,
         -170.0f},
        {"to 180 from 0 turns clockwise", [] { return engine::RotateTo::create(1.0f, 180.0f); }, 0.0f, 0.5f,
         90.0f},
        {"to -8 from 0", [] { return engine::RotateTo::create(0.2f, -8.0f); }, 0.0f, 0.75f, -6.0f},
        {"to 725 from 0 is 5 degrees", [] { return engine::RotateTo::create(1.0f, 725.0f); }, 0.0f, 0.5f,
         2.5f},
    };
    for (const Case& c : cases) {
        const RefPtr<Node> node = sample(
            c.make(), [&](Node& n) { n.setRotation(c.start); }, c.t);
        EXPECT_NEAR(node->getRotation(), c.expected, 1e-4f) << c.name;
    }
}

TEST_F(IntervalActionFormulaTest, TintsBlendEachChannelRoundedWithinAByte)
{
    struct Case {
        const char* name;
        std::function<IntervalAction*()> make;
        Color3B start;
        float t;
        Color3B expected;
    };
    // Halves round up: 255 to 0 is 127.5 in the middle and becomes 128. Results are clamped to a
    // byte, so at 1.1 a tint from 0 to 250 would be 275 and stays at 255, and a channel at 100
    // changed by -200 stops at 0.
    const Case cases[] = {
        {"to, middle", [] { return engine::TintTo::create(1.0f, Color3B(0, 128, 255)); },
         Color3B(255, 255, 255), 0.5f, Color3B(128, 192, 255)},
        {"to, end", [] { return engine::TintTo::create(1.0f, 0, 128, 255); }, Color3B(255, 255, 255), 1.0f,
         Color3B(0, 128, 255)},
        {"to, overshooting time", [] { return engine::TintTo::create(1.0f, Color3B(0, 250, 0)); },
         Color3B(100, 0, 0), 1.1f, Color3B(0, 255, 0)},
        {"by, middle", [] { return engine::TintBy::create(1.0f, -100, 50, 0); }, Color3B(200, 100, 0), 0.5f,
         Color3B(150, 125, 0)},
        {"by, end", [] { return engine::TintBy::create(1.0f, -100, 50, 0); }, Color3B(200, 100, 0), 1.0f,
         Color3B(100, 150, 0)},
        {"by, past the ends", [] { return engine::TintBy::create(1.0f, 100, -200, 0); }, Color3B(200, 100, 0),
         1.0f, Color3B(255, 0, 0)},
    };
    for (const Case& c : cases) {
        const RefPtr<Node> node = sample(
            c.make(), [&](Node& n) { n.setColor(c.start); }, c.t);
        const Color3B color = node->getColor();
        EXPECT_EQ(color, c.expected) << c.name << ": " << int(color.r) << ", " << int(color.g) << ", "
                                     << int(color.b);
    }
}

TEST_F(IntervalActionFormulaTest, JumpsRiseOnParabolasAboveTheLine)
{
    struct Case {
        float t;
        Vec2 expected;
    };
    // By (100, 20) from (10, 10) in two hops 50 high: 4 x 50 x f (1 - f) above the line.
    const Case cases[] = {
        {0.0f, Vec2(10, 10)}, {0.125f, Vec2(22.5f, 50)}, {0.25f, Vec2(35, 65)},
        {0.5f, Vec2(60, 20)}, {0.75f, Vec2(85, 75)},     {1.0f, Vec2(110, 30)},
    };
    // In the formula f is the fraction within the current hop, not the whole run. At t = 0.125 the
    // first of two hops is at f = 0.25, so the node is 37.5 above a line that has reached y =
    // 12.5, which gives 50.
    for (const Case& c : cases) {
        const RefPtr<Node> node = sample(
            engine::JumpBy::create(1.0f, Vec2(100, 20), 50.0f, 2), [](Node& n) { n.setPosition(10, 10); },
            c.t);
        EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-4f) << c.t;
        EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-4f) << c.t;
    }
    // With no hops the height has no effect, and the action is a straight move.
    const RefPtr<Node> straight = sample(
        engine::JumpBy::create(1.0f, Vec2(10, 0), 50.0f, 0), [](Node&) {}, 0.5f);
    EXPECT_EQ(straight->getPosition(), Vec2(5, 0));
}

TEST_F(IntervalActionFormulaTest, AJumpEndsExactlyOnItsLastFrame)
{
    Node* node = Node::create();
    harness.scene().addChild(node);
    node->setPosition(3, 7);
    node->runAction(engine::JumpBy::create(0.5f, Vec2(30, 0), 20.0f, 5));
    // 29 of 30 frames leave the last hop unfinished. The final update must land with no height
    // left over, so the position is compared exactly.
    harness.step(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(33, 7));
}

// The move marker's pin: five jumps in place, each half as high and 0.65 times as long as the one
// before, then a pause, for ever.
TEST_F(IntervalActionFormulaTest, TheMarkerPinMakesFiveJumpsOfHalvingHeights)
{
    std::vector<engine::FiniteTimeAction*> steps;
    std::vector<float> middles;
    float height = 50.0f;
    float duration = 0.4f;
    float start = 0.0f;
    for (int i = 0; i < 5; ++i) {
        steps.push_back(engine::JumpBy::create(duration, Vec2(), height, 1));
        // A single hop is highest halfway through, so these times are where the peaks of 50, 25,
        // 12.5, 6.25 and 3.125 are expected.
        middles.push_back(start + duration / 2.0f);
        start += duration;
        height /= 2.0f;
        duration *= 0.65f;
    }
    steps.push_back(engine::Delay::create(1.2f));
    // After the loop, start is the sum of the five jumps, about 1.01 s, so a round with its pause
    // lasts about 2.21 s.
    const float round = start + 1.2f;
    engine::Sequence* bounce = engine::Sequence::create(steps);
    EXPECT_NEAR(bounce->getDuration(), round, 1e-5f);

    const RefPtr<Node> pin = Node::create();
    pin->setPosition(40, 60);
    bounce->startWithTarget(pin.get());
    float expectedHeight = 50.0f;
    for (float middle : middles) {
        // Times are divided by the length of the round because the sequence takes a fraction: the
        // first peak, at 0.2 s, is at about 0.09.
        bounce->update(middle / round);
        EXPECT_NEAR(pin->getPositionY(), 60.0f + expectedHeight, 1e-3f) << middle;
        EXPECT_EQ(pin->getPositionX(), 40.0f);
        expectedHeight /= 2.0f;
    }
    // The moment the pause begins: all five hops have to be closed, with nothing left of their
    // heights.
    bounce->update(start / round);
    EXPECT_EQ(pin->getPosition(), Vec2(40, 60));
    bounce->stop();

    Node* marker = Node::create();
    harness.scene().addChild(marker);
    marker->setPosition(40, 60);
    // The same step objects go into a second sequence, which is why the first one must have been
    // stopped by now.
    marker->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    // 1.2 s falls in the pause, so the marker rests at its start. By 2.4 s the second round is
    // about 0.19 s into its first 0.4 s jump, close to the peak, which shows that the round began
    // again from the same place.
    harness.runFor(1.2);
    EXPECT_EQ(marker->getPosition(), Vec2(40, 60));
    harness.runFor(1.2);
    EXPECT_GT(marker->getPositionY(), 60.0f);
    EXPECT_EQ(marker->getNumberOfRunningActions(), 1u);
}

} // namespace
