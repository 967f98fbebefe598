/*
 * These tests run Repeat actions on a node in a harness scene and check when rounds begin, where
 * the node ends up and how many actions are still running. Most of them advance time through the
 * harness, frame by frame, while one feeds the action manager directly to get steps longer than a
 * frame. Call actions count rounds by writing to locals of the test body.
 */
#include "engine/actions/Repeat.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Node;
using engine::Repeat;
using engine::Vec2;
using engine::testing::Harness;

class RepeatTest : public ::testing::Test {
protected:
    RepeatTest()
    {
        node = Node::create();
        // The fixture keeps a plain pointer, so the node relies on the scene to hold it while a
        // test runs.
        harness.scene().addChild(node);
    }

    Harness harness;
    Node* node = nullptr;
};

TEST_F(RepeatTest, RoundsFollowEachOtherAndTheLastEndsExactlyOnItsFrame)
{
    // Declared outside the loop because the callback captures it by reference and records the
    // frame number current when a round starts.
    int frame = 0;
    std::vector<int> roundStarts;
    node->runAction(
        Repeat::create(engine::Sequence::create({engine::Call::create([&] { roundStarts.push_back(frame); }),
                                                 engine::MoveBy::create(0.25f, Vec2(10, 0))}),
                       3));
    // Three rounds of 0.25 s make 0.75 s, which is 45 frames of 1/60 s. After 44 the action must
    // still be running, and one more step must end it exactly at 30.
    for (frame = 1; frame <= 44; ++frame) {
        harness.step();
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_LT(node->getPositionX(), 30.0f);
    harness.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(roundStarts, (std::vector<int>{1, 15, 30}));
}

TEST_F(RepeatTest, ALongStepPlaysEveryRoundItPasses)
{
    int calls = 0;
    node->runAction(Repeat::create(
        engine::Sequence::create({engine::Call::create([&] { ++calls; }), engine::Delay::create(0.1f)}), 5));
    // Rounds start at 0, 0.1, 0.2 and 0.3 s, so a single step of 0.35 s has to fire four calls.
    // The 10 s step that follows may add just the fifth.
    harness.director().getActionManager().update(0.35f);
    EXPECT_EQ(calls, 4);
    harness.director().getActionManager().update(10.0f);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, RepeatedInstantActionsAllFireInTheFirstFrame)
{
    int calls = 0;
    node->runAction(Repeat::create(engine::Call::create([&] { ++calls; }), 4));
    harness.step();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, AnEasedRepeatKeepsItsRoundsWithinTheirCount)
{
    // Back easing swings below 0 and above 1 on its way, yet the two rounds must still add up to 2
    // * 10 = 20.
    node->runAction(engine::Ease::create(engine::EaseKind::BackInOut,
                                         Repeat::create(engine::MoveBy::create(0.5f, Vec2(0, 10)), 2)));
    harness.runFor(1.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionY(), 20.0f);
}

TEST_F(RepeatTest, StoppingMidRoundLeavesTheNodeWhereItIs)
{
    // The strong reference keeps the action readable after stopAction, for the getTarget check at
    // the end.
    const engine::RefPtr<Repeat> repeat = Repeat::create(engine::MoveBy::create(1.0f, Vec2(60, 0)), 2);
    node->runAction(repeat.get());
    harness.runFor(1.5);
    node->stopAction(repeat.get());
    const float x = node->getPositionX();
    EXPECT_NEAR(x, 90.0f, 0.5f);
    harness.runFor(1.0);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(repeat->getTarget(), nullptr);
}

TEST(RepeatCreateTest, NoActionOrNoTimesFails)
{
    Harness harness;
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(Repeat::create(engine::Delay::create(1.0f), 0), nullptr);
    EXPECT_FLOAT_EQ(Repeat::create(engine::Delay::create(0.25f), 3)->getDuration(), 0.75f);
}

} // namespace
