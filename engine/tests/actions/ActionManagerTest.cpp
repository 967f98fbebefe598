/*
 * Checks how nodes run, list, finish, pause and stop their actions, and how an action manager
 * holds and releases its targets. Where time matters the harness steps exact frames of 1/60 s, so
 * the expected positions follow from the frame count; one test drives a manager directly through
 * update(). Note actions append to the fixture's trace, which shows which steps ran and in what
 * order. Tests that look at an action or node after the engine lets go of it hold it in a RefPtr.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/InstantAction.h"
#include "engine/actions/IntervalAction.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using engine::Action;
using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using engine::testing::Harness;

class ActionManagerTest : public ::testing::Test {
protected:
    ActionManagerTest()
    {
        node = Node::create();
        // The scene keeps the node alive from here on; the fixture has only a plain pointer.
        harness.scene().addChild(node);
    }

    // An action that adds `name` to the trace when it runs. The name is captured by value because
    // that happens in a later frame.
    engine::Call* note(const std::string& name)
    {
        return engine::Call::create([this, name] { trace.push_back(name); });
    }

    // Declared before the harness and so destroyed after it: actions still alive during the
    // tear-down refer to this fixture.
    std::vector<std::string> trace;
    Harness harness;
    Node* node = nullptr;
};

// A game-side interval action: it records the normalised times it is given.
class RecordingInterval : public engine::IntervalAction {
public:
    static RecordingInterval* create(float duration, std::vector<float>& times)
    {
        return engine::finishCreate(new RecordingInterval(duration, times), true);
    }
    void update(float t) override { m_times.push_back(t); }
    RecordingInterval* clone() const override { return create(m_duration, m_times); }

private:
    RecordingInterval(float duration, std::vector<float>& times) : IntervalAction(duration), m_times(times) {}
    // The test's own vector, which must outlive the action; a clone records into the same one.
    std::vector<float>& m_times;
};

// A game-side instant action that tags its node.
class TagNode : public engine::InstantAction {
public:
    static TagNode* create(int tag) { return engine::finishCreate(new TagNode(tag), true); }
    TagNode* clone() const override { return create(m_tag); }
    void update(float) override
    {
        // An action that is not running on a node may have no target.
        if (Node* target = getTarget()) {
            target->setTag(m_tag);
        }
    }

private:
    explicit TagNode(int tag) : m_tag(tag) {}
    int m_tag;
};

// 0.05 s is three frames, so the interval sees 1/3, 2/3 and then exactly 1. The tag is set in that
// same third frame, since an instant action takes no time, and the sequence is gone by its end.
TEST_F(ActionManagerTest, CustomActionsRunLikeTheEnginesOwn)
{
    std::vector<float> times;
    node->runAction(engine::Sequence::create({RecordingInterval::create(0.05f, times), TagNode::create(42)}));
    harness.step(3);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(times.back(), 1.0f);
    EXPECT_EQ(node->getTag(), 42);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RunningActionsAreListedInTheOrderTheyWereRun)
{
    Action* move = node->runAction(engine::MoveBy::create(0.1f, Vec2(5, 0)));
    Action* wait = node->runAction(engine::Delay::create(1.0f));
    Action* spin = node->runAction(engine::RotateBy::create(0.5f, 90.0f));
    EXPECT_EQ(node->getRunningActions(), (std::vector<RefPtr<Action>>{move, wait, spin}));
    // Twelve frames: the move of 0.1 s ended after six, while the delay and the rotation still run
    // and keep their order.
    harness.runFor(0.2);
    EXPECT_EQ(node->getRunningActions(), (std::vector<RefPtr<Action>>{wait, spin}));
    EXPECT_TRUE(Node::create()->getRunningActions().empty());
}

TEST_F(ActionManagerTest, FinishingAnActionAppliesItsEndAndEveryStepLeftInOrder)
{
    // The reference keeps the sequence alive once the manager has dropped it, so that its target
    // can be checked.
    const RefPtr<Action> sequence =
        node->runAction(engine::Sequence::create({engine::MoveBy::create(1.0f, Vec2(60, 0)), note("half"),
                                                  engine::FadeTo::create(1.0f, 0), note("end")}));
    // Half of the first move, so finishing has to complete the move, then run the note, the fade
    // and the last note.
    harness.runFor(0.5);
    EXPECT_TRUE(node->finishAction(sequence.get()));
    EXPECT_EQ(trace, (std::vector<std::string>{"half", "end"}));
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sequence->getTarget(), nullptr);
    // One more frame shows that the finished steps do not run a second time.
    harness.step();
    EXPECT_EQ(trace.size(), 2u);
}

// No frame is run here, so what the trace shows comes from finishAction itself. It answers false
// for an action without an end, for one already finished and for null.
TEST_F(ActionManagerTest, FinishingWorksWhilePausedAndRefusesWhatHasNoEnd)
{
    const RefPtr<Action> instant = node->runAction(note("instant"));
    const RefPtr<Action> forever =
        node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, Vec2(1, 0))));
    node->pause();
    EXPECT_TRUE(node->finishAction(instant.get()));
    EXPECT_EQ(trace, std::vector<std::string>{"instant"});
    EXPECT_FALSE(node->finishAction(forever.get()));
    EXPECT_FALSE(node->finishAction(instant.get()));
    EXPECT_FALSE(node->finishAction(nullptr));
    EXPECT_EQ(node->getRunningActions(), std::vector<RefPtr<Action>>{forever});
}

// What the skit player's skip does: step the running actions of chosen tags by their time left.
TEST_F(ActionManagerTest, SteppingByTheTimeLeftEndsAnActionThatIsThenRemovedWithoutAnotherStep)
{
    // Held by the test, since isDone() is asked after the action has ended.
    const RefPtr<engine::Sequence> fade =
        engine::Sequence::create({engine::FadeTo::create(0.7f, 10), note("faded")});
    fade->setTag(1);
    auto* other = engine::MoveBy::create(2.0f, Vec2(0, 8));
    // Neither 0 nor 1, so the loop below passes this action over and it must still be running at
    // the end.
    other->setTag(5);
    node->runAction(fade.get());
    node->runAction(other);
    harness.runFor(0.3);
    node->pause();
    for (const RefPtr<Action>& action : node->getRunningActions()) {
        auto* interval = dynamic_cast<engine::IntervalAction*>(action.get());
        if (interval && (action->getTag() == 0 || action->getTag() == 1)) {
            // About 0.7 - 0.3 = 0.4 s in a single step, which completes the fade and runs the note
            // behind it.
            interval->step(interval->getDuration() - interval->getElapsed());
        }
    }
    node->resume();
    EXPECT_TRUE(fade->isDone());
    EXPECT_EQ(node->getOpacity(), 10);
    // The resumed manager finds the sequence done and removes it; a further step would show as a
    // second "faded".
    harness.step();
    EXPECT_EQ(trace, std::vector<std::string>{"faded"});
    EXPECT_EQ(node->getRunningActions(), std::vector<RefPtr<Action>>{other});
}

// The move covers 60 units a second: 30 after half a second, still 30 after two seconds paused,
// and 45 after another quarter. The paused time is not caught up.
TEST_F(ActionManagerTest, PausedNodesKeepTheirActionsWhereTheyAre)
{
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    harness.runFor(0.5);
    node->pause();
    harness.runFor(2.0);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    node->resume();
    harness.runFor(0.25);
    EXPECT_NEAR(node->getPositionX(), 45.0f, 1e-3f);
}

TEST_F(ActionManagerTest, LeavingTheStagePausesAndCleanUpStops)
{
    // The reference keeps the node alive while it is out of the tree.
    RefPtr<Node> moved = Node::create();
    node->addChild(moved.get());
    moved->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    harness.runFor(0.5);
    // Without clean-up the action stays with the node and waits; back on the stage it covers the
    // remaining 30 units.
    moved->removeFromParent(false);
    harness.runFor(1.0);
    EXPECT_NEAR(moved->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(moved->getNumberOfRunningActions(), 1u);
    harness.scene().addChild(moved.get());
    harness.runFor(0.5);
    EXPECT_NEAR(moved->getPositionX(), 60.0f, 1e-3f);

    moved->runAction(engine::MoveBy::create(1.0f, Vec2(0, 60)));
    // With clean-up the action is dropped, so adding the node again moves nothing.
    moved->removeFromParent(true);
    EXPECT_EQ(moved->getNumberOfRunningActions(), 0u);
    harness.scene().addChild(moved.get());
    harness.runFor(1.0);
    EXPECT_EQ(moved->getPositionY(), 0.0f);
}

TEST_F(ActionManagerTest, AnActionKeepsTheNodeItTakesOutOfTheTreeUntilItEnds)
{
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    Node* pChild = child.get();
    // Gives up the test's own reference, so that once the node has left the tree its action is
    // what keeps it.
    child.reset();
    pChild->runAction(
        engine::Sequence::create({engine::Call::create([pChild] { pChild->removeFromParent(false); }),
                                  engine::MoveBy::create(0.1f, Vec2(5, 5))}));
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // In this frame the node is taken out of the tree by its own running action, which must
    // survive that.
    harness.step();
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Off the stage its move waits, holding the node; stopping it lets the node go.
    EXPECT_EQ(pChild->getNumberOfRunningActions(), 1u);
    // This may destroy the node, so pChild is not used afterwards.
    pChild->stopAllActions();
}

// The reference count is compared with the one before the action ran. It returns to that value
// while getOriginalTarget() still answers the node, so the original target is remembered without
// being owned.
TEST_F(ActionManagerTest, StoppingAnActionLetsGoOfItsTarget)
{
    RefPtr<Node> loose = Node::create();
    const unsigned owners = loose->getReferenceCount();
    RefPtr<Action> move = loose->runAction(engine::MoveBy::create(1.0f, Vec2(1, 0)));
    EXPECT_EQ(move->getTarget(), loose.get());
    EXPECT_GT(loose->getReferenceCount(), owners);
    loose->stopAction(move.get());
    EXPECT_EQ(move->getTarget(), nullptr);
    EXPECT_EQ(move->getOriginalTarget(), loose.get());
    EXPECT_EQ(loose->getReferenceCount(), owners);
}

TEST_F(ActionManagerTest, ANodesOwnManagerRunsWhenItsOwnerSchedulesIt)
{
    RefPtr<engine::ActionManager> own = engine::ActionManager::create();
    node->setActionManager(own.get());
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    // Nothing schedules the new manager yet, so half a second passes without moving the node.
    harness.runFor(0.5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    harness.director().getScheduler().scheduleUpdate(own.get(), 0, false);
    harness.runFor(0.5);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    // Pausing through the manager holds the node at 30 although the manager itself is still
    // updated.
    own->pauseTarget(node);
    harness.runFor(0.5);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    // Done before the owners are counted, so that the difference of one below is the node's
    // reference alone.
    harness.director().getScheduler().unscheduleUpdate(own.get());

    const unsigned owners = own->getReferenceCount();
    // Null takes the node off its own manager and drops what ran there. The next action moves
    // again without any scheduling by the test.
    node->setActionManager(nullptr);
    EXPECT_EQ(own->getNumberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(own->getReferenceCount(), owners - 1);
    node->runAction(engine::MoveBy::create(0.5f, Vec2(0, 10)));
    harness.runFor(0.5);
    EXPECT_EQ(node->getPositionY(), 10.0f);
}

// The manager is driven by hand: each update of 0.2 s outlasts the delay of 0.1 s, so both
// sequences finish in a single call and can be added again.
TEST_F(ActionManagerTest, KeptActionsRunAgainOnOtherTargetsAllocateNothingAndKeepTheOrder)
{
    const RefPtr<engine::ActionManager> manager = engine::ActionManager::create();
    const RefPtr<Action> first = engine::Sequence::create({engine::Delay::create(0.1f), note("first")});
    const RefPtr<Action> second = engine::Sequence::create({engine::Delay::create(0.1f), note("second")});
    const RefPtr<Node> gone = Node::create();
    const RefPtr<Node> stays = Node::create();
    const RefPtr<Node> next = Node::create();
    // Room for the four notes of both rounds, so that the trace does not allocate while
    // allocations are counted.
    trace.reserve(4);
    const unsigned owners = gone->getReferenceCount();
    manager->addAction(first.get(), gone.get(), false);
    manager->addAction(second.get(), stays.get(), false);
    manager->update(0.2f);
    std::size_t allocations = 0;
    {
        const engine::testing::AllocationCounter counter;
        // The targets take the dropped entries and run in the order they got their actions.
        manager->addAction(second.get(), next.get(), false);
        manager->addAction(first.get(), stays.get(), false);
        manager->update(0.2f);
        // Read before the checks below, which may allocate themselves.
        allocations = counter.getCount();
    }
    EXPECT_EQ(allocations, 0u);
    // The second round runs "second" first because `next` got its action before `stays` did,
    // whatever the order in the first round.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "second", "first"}));
    EXPECT_EQ(gone->getReferenceCount(), owners);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(next.get()), 0u);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(stays.get()), 0u);
    EXPECT_EQ(first->getTarget(), nullptr);
}

} // namespace
