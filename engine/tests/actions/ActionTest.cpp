/*
 * Runs actions on scene nodes and checks where they leave position, scale, rotation, colour,
 * opacity and visibility, and in which frame they end. Most tests start actions with runAction and
 * let the harness advance frames of 1/60 s; a few call ActionManager::update with a time of their
 * own, to take one long step or to drive a separate manager. The clone and reverse tests loop over
 * the table from everyKind, which builds a new action on each request, and compare nodes through
 * expectSameState. Frame counts in the expectations follow from duration times 60, so changing a
 * duration means recounting them.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using engine::testing::Harness;

// Gives each test its own harness with one node already in the scene. The members are built before
// the constructor body runs, so the harness and its scene exist by the time the node is added.
class ActionTest : public ::testing::Test {
protected:
    ActionTest()
    {
        node = Node::create();
        harness.scene().addChild(node);
    }

    // Declared before the harness and so destroyed after it: callbacks that the harness's actions
    // still hold never outlive the list they write to.
    std::vector<std::string> trace;
    Harness harness;
    // A plain pointer that owns nothing. It relies on the node staying a child of the harness's
    // scene.
    Node* node = nullptr;
};

TEST_F(ActionTest, IntervalActionIsDoneInTheFrameItsStepsReachTheDuration)
{
    // 0.4 s is 24 frames of 1/60 s, so the action must still run after 23 steps and be gone after
    // the 24th. Rounding in the summed frame times must not push the end into a 25th frame.
    node->runAction(engine::FadeTo::create(0.4f, 0));
    harness.step(23);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_GT(node->getOpacity(), 0);
    harness.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, SequenceFiresItsFinalCallInTheFrameTheTimeBeforeItCompletes)
{
    int frame = 0;
    int calledAt = -1;
    // The delay takes 3 frames and the fade 21, so the call belongs to frame 24, the same frame in
    // which the fade ends. A sequence that started the call one step later would give 25.
    node->runAction(
        engine::Sequence::create({engine::Delay::create(0.05f), engine::FadeTo::create(0.35f, 255),
                                  engine::Call::create([&] { calledAt = frame; })}));
    // The counter is raised before each step, so the callback, which reads it by reference, stores
    // the number of the frame being run. Counting on to 30 lets a late call show up as a wrong
    // number instead of as -1.
    for (frame = 1; frame <= 30; ++frame) {
        harness.step();
    }
    EXPECT_EQ(calledAt, 24);
}

TEST_F(ActionTest, ALongStepFinishesEveryChildItPassesInOrder)
{
    auto note = [this](const std::string& name) {
        // The name is captured by value because the call runs long after note has returned and its
        // argument is gone.
        return engine::Call::create([this, name] { trace.push_back(name); });
    };
    auto* sequence = engine::Sequence::create({note("a"), engine::MoveBy::create(0.1f, Vec2(10, 0)),
                                               note("b"), engine::Delay::create(0.1f), note("c"),
                                               engine::MoveBy::create(1.0f, Vec2(0, 100))});
    node->runAction(sequence);
    // One step of 0.25 s passes the 0.1 s move and the 0.1 s delay and leaves 0.05 s for the last
    // move, which covers 5 of its 100 units. The finished move must still reach its full 10 units
    // although no update fell on its end.
    harness.director().getActionManager().update(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3f);
}

TEST_F(ActionTest, InstantActionsApplyAtTheirFirstStep)
{
    node->runAction(engine::Sequence::create({engine::Hide::create(), engine::Place::create(Vec2(770, 0))}));
    // One step is enough for both: instant actions take no time, so the sequence passes from
    // hiding to placing within the same update.
    harness.step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(770, 0));
    node->runAction(engine::Show::create());
    harness.step();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, SpawnRunsTogetherForItsLongestChild)
{
    node->runAction(engine::Spawn::create({engine::MoveTo::create(0.5f, Vec2(30, 0)),
                                           engine::ScaleTo::create(1.0f, 2.0f), engine::Hide::create()}));
    // Halfway through, the 0.5 s move is done and the 1 s scale has gone from 1 to 1.5. The spawn
    // counts as one running action and lasts until the scale ends, whatever its shorter children
    // do.
    harness.runFor(0.5);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-3f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.runFor(0.5);
    EXPECT_NEAR(node->getScale(), 2.0f, 1e-5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesOvershootIntoTheNextRound)
{
    int calls = 0;
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Call::create([&] { ++calls; }), engine::Delay::create(0.5f)})));
    // Rounds start at 0, 0.5, 1.0, 1.5 and 2.0 s; the first step already counts one frame.
    harness.runFor(2.0);
    // The fifth round starts exactly at 2.0 s, in the 120th frame. If each round dropped the time
    // by which the last one overran, the starts would drift later and this count could fall to 4.
    EXPECT_EQ(calls, 5);
    harness.step();
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, FadesScalesAndMovesReachTheirEnds)
{
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(0.1f));
    node->runAction(engine::ScaleBy::create(0.1f, 2.0f, 3.0f));
    node->runAction(engine::MoveBy::create(0.1f, Vec2(-5, 5)));
    harness.runFor(0.2);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    EXPECT_EQ(node->getPosition(), Vec2(-5, 5));
    // A zero duration must not lead to a division by zero: the fade goes straight to its end in
    // the first step.
    node->runAction(engine::FadeOut::create(0.0f));
    harness.step();
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, MovesRunningTogetherAddUpAndAMoveToStillEndsAtItsPosition)
{
    node->setPosition(10, 20);
    node->runAction(engine::MoveBy::create(0.5f, Vec2(100, 0)));
    // Both moves change the same position, so each has to add its own progress to what it finds
    // rather than write start plus offset. After 0.25 s that gives x = 10 + 50 = 60 and y = 20 -
    // 40 = -20.
    node->runAction(
        engine::Ease::create(engine::EaseKind::Out, engine::MoveBy::create(0.25f, Vec2(0, -40)), 0.3f));
    harness.runFor(0.25);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1.0f) << "the other move is not undone";
    EXPECT_NEAR(node->getPositionY(), -20.0f, 1e-3f);
    harness.runFor(0.3);
    EXPECT_NEAR(node->getPositionX(), 110.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), -20.0f, 1e-3f);

    // The MoveBy ends first, and the MoveTo, running 0.1 s longer, must absorb the extra (30, 30)
    // and still finish on its target exactly.
    node->runAction(engine::MoveTo::create(0.2f, Vec2(0, 0)));
    node->runAction(engine::MoveBy::create(0.1f, Vec2(30, 30)));
    harness.runFor(0.3);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, EasedMoveKeepsItsEndsAndFollowsTheCurve)
{
    node->runAction(
        engine::Ease::create(engine::EaseKind::Out, engine::MoveBy::create(3.0f, Vec2(100, 0)), 2.5f));
    harness.runFor(1.5);
    // Out raises the time fraction to 1/rate: half the time at rate 2.5 gives 0.5^0.4, about
    // 0.758, so the node is near x = 75.8 and ahead of an even move.
    EXPECT_NEAR(node->getPositionX(), 100.0f * std::pow(0.5f, 1.0f / 2.5f), 0.05f);
    harness.runFor(1.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne)
{
    using engine::EaseKind;
    const EaseKind kinds[] = {
        EaseKind::In,      EaseKind::Out,       EaseKind::InOut,         EaseKind::SineIn,
        EaseKind::SineOut, EaseKind::SineInOut, EaseKind::ExponentialIn, EaseKind::ExponentialOut,
        EaseKind::BackIn,  EaseKind::BackOut,   EaseKind::BounceOut};
    for (EaseKind kind : kinds) {
        EXPECT_FLOAT_EQ(engine::Ease::apply(kind, 0.0f, 2.0f), 0.0f) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(engine::Ease::apply(kind, 1.0f, 2.0f), 1.0f) << static_cast<int>(kind);
    }
    EXPECT_NEAR(engine::Ease::apply(EaseKind::SineOut, 0.5f, 0), std::sin(3.14159265f / 4), 1e-6f);
    // At 0.5 the curve is in its second arc: 7.5625 x (0.5 - 1.5/2.75)^2 + 0.75 = 0.015625 + 0.75.
    EXPECT_NEAR(engine::Ease::apply(EaseKind::BounceOut, 0.5f, 0), 0.765625f, 1e-5f);
    // The Back curves leave the range 0 to 1 on purpose: BackIn first pulls back below the start
    // and BackOut overshoots the end. Code that consumes eased values must therefore cope with
    // fractions outside that range.
    EXPECT_LT(engine::Ease::apply(EaseKind::BackIn, 0.2f, 0), 0.0f);
    EXPECT_GT(engine::Ease::apply(EaseKind::BackOut, 0.8f, 0), 1.0f);
}

TEST_F(ActionTest, StoppingActionsByTagAndAllAtOnce)
{
    auto* tagged = engine::MoveBy::create(1.0f, Vec2(60, 0));
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(engine::Delay::create(1.0f));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Both actions were stopped before any frame ran, so this step shows that nothing of the move
    // is applied afterwards.
    harness.step();
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(ActionTest, ACallThatStopsItsOwnNodesActionsEndsTheSequence)
{
    // The first call removes the very sequence that is running it. The sequence has to notice this
    // when the callback returns and must not go on to its next child, or "late" would be recorded.
    node->runAction(engine::Sequence::create({engine::Call::create([this] { node->stopAllActions(); }),
                                              engine::Call::create([this] { trace.push_back("late"); })}));
    harness.step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TheActionManagerRetainsItsTargetsUntilTheirActionsEnd)
{
    engine::RefPtr<Node> loose = Node::create();
    harness.scene().addChild(loose.get());
    loose->runAction(engine::Delay::create(0.1f));
    // Passing false detaches the node without stopping its actions, so from here on only the
    // RefPtr and the action machinery keep it alive.
    loose->removeFromParent(false);
    harness.step();
    // The manager's entry and the action itself.
    EXPECT_EQ(loose->getReferenceCount(), 3u);
    // Both extra references must go at once, without waiting for another frame, which leaves only
    // the RefPtr held here.
    loose->stopAllActions();
    EXPECT_EQ(loose->getReferenceCount(), 1u);
}

TEST_F(ActionTest, OwnActionManagerCanBePausedAndResumed)
{
    engine::RefPtr<engine::ActionManager> own = engine::ActionManager::create();
    // The manager has to be set before runAction, since that is where the action is registered.
    // The director does not update this manager, so the five harness steps leave the node in place
    // and only the explicit updates move it.
    node->setActionManager(own.get());
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    harness.step(5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    own->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4f);
    own->pauseTarget(node);
    // Time given to a paused target is dropped, not saved up: after resuming, the next 0.5 s takes
    // the move from 30 to 60 and no further.
    own->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4f);
    own->resumeTarget(node);
    own->update(0.5f);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-4f);
}

TEST(ActionCreateTest, EmptyCallsAndMissingInnerActionsFailToCreate)
{
    Harness harness;
    EXPECT_EQ(engine::Call::create(std::function<void()>()), nullptr);
    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(engine::Ease::create(engine::EaseKind::SineOut, nullptr), nullptr);
    // A null entry in the list is skipped instead of making the whole sequence fail, so the
    // duration is that of the delay alone.
    auto* sequence = engine::Sequence::create({nullptr, engine::Delay::create(0.5f)});
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
}

} // namespace

namespace {

TEST_F(ActionTest, BackEasedFadeStaysWithinAByte)
{
    node->setOpacity(10);
    // BackIn at 0.2 is about -0.046, and over the range of 240 from 10 to 250 that gives 10 -
    // 11.1, below zero. The value has to be clamped to 0 before it is stored in a byte, where a
    // negative number could turn into a nearly opaque one.
    node->runAction(engine::Ease::create(engine::EaseKind::BackIn, engine::FadeTo::create(1.0f, 250)));
    harness.runFor(0.2);
    EXPECT_EQ(node->getOpacity(), 0);
    harness.runFor(0.8);
    EXPECT_EQ(node->getOpacity(), 250);
}

} // namespace

namespace {

TEST_F(ActionTest, ActionsAdvanceBeforeEveryOtherUpdateOfTheFrame)
{
    bool ended = false;
    bool seenEndedInSameFrame = false;
    node->runAction(engine::Sequence::create(
        {engine::Delay::create(0.05f), engine::Call::create([&] { ended = true; })}));
    // Registers at the lowest possible priority number, so this callback comes ahead of other
    // scheduled updates; the address of ended serves only as the key of the entry.
    harness.director().getScheduler().scheduleUpdate(&ended, INT_MIN, false, [&](float) {
        // The 0.05 s delay ends in the third frame, during which two frames have been counted so
        // far. Had the actions advanced after this callback, ended would first be seen with the
        // count already at 3.
        if (ended && harness.director().getTotalFrames() == 2) {
            seenEndedInSameFrame = true;
        }
    });
    harness.step(3);
    EXPECT_TRUE(seenEndedInSameFrame);
}

} // namespace

namespace {

using engine::Color3B;
using engine::RefPtr;

// Everything an action may change on a node, for comparing two nodes.
struct NodeState {
    Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    std::uint8_t opacity;
    Color3B color;
    bool visible;

    explicit NodeState(const Node& node)
        : position(node.getPosition()), scaleX(node.getScaleX()), scaleY(node.getScaleY()),
          rotation(node.getRotation()), opacity(node.getOpacity()), color(node.getColor()),
          visible(node.isVisible())
    {
    }
};

// The byte channels may differ by one because two runs can round a blended value to neighbouring
// numbers; the label names the kind under test, as the failing line is the same for all of them.
void expectSameState(const Node& a, const Node& b, const std::string& label)
{
    const NodeState x(a);
    const NodeState y(b);
    EXPECT_NEAR(x.position.x, y.position.x, 1e-3f) << label;
    EXPECT_NEAR(x.position.y, y.position.y, 1e-3f) << label;
    EXPECT_NEAR(x.scaleX, y.scaleX, 1e-4f) << label;
    EXPECT_NEAR(x.scaleY, y.scaleY, 1e-4f) << label;
    EXPECT_NEAR(x.rotation, y.rotation, 1e-3f) << label;
    EXPECT_NEAR(x.opacity, y.opacity, 1) << label;
    EXPECT_NEAR(x.color.r, y.color.r, 1) << label;
    EXPECT_NEAR(x.color.g, y.color.g, 1) << label;
    EXPECT_NEAR(x.color.b, y.color.b, 1) << label;
    EXPECT_EQ(x.visible, y.visible) << label;
}

// Holds a factory rather than an action because an action carries the state of its run and its
// target, so each node needs a new one. The name is also the key by which the reverse tests pick
// kinds.
struct Kind {
    const char* name;
    std::function<engine::Action*()> make;
};

// Every entry but "repeat forever" ends within 0.5 s. The waiting times in the clone and reverse
// tests depend on that, so a longer entry would need longer runs there.
std::vector<Kind> everyKind()
{
    using namespace engine;
    return {
        {"move by", [] { return MoveBy::create(0.5f, Vec2(30, -10)); }},
        {"move to", [] { return MoveTo::create(0.5f, Vec2(30, -10)); }},
        {"scale by", [] { return ScaleBy::create(0.5f, 2.0f, 0.5f); }},
        {"scale to", [] { return ScaleTo::create(0.5f, 3.0f); }},
        {"rotate by", [] { return RotateBy::create(0.5f, 270.0f); }},
        {"rotate to", [] { return RotateTo::create(0.5f, -90.0f); }},
        {"fade to", [] { return FadeTo::create(0.5f, 100); }},
        {"fade in", [] { return FadeIn::create(0.5f); }},
        {"fade out", [] { return FadeOut::create(0.5f); }},
        {"tint to", [] { return TintTo::create(0.5f, 10, 20, 30); }},
        {"tint by", [] { return TintBy::create(0.5f, -50, -100, -150); }},
        {"jump by", [] { return JumpBy::create(0.5f, Vec2(40, 0), 30.0f, 3); }},
        {"delay", [] { return Delay::create(0.5f); }},
        {"show", [] { return Show::create(); }},
        {"hide", [] { return Hide::create(); }},
        {"place", [] { return Place::create(Vec2(7, 8)); }},
        {"sequence",
         [] {
             return Sequence::create(
                 {MoveBy::create(0.2f, Vec2(10, 0)), Hide::create(), FadeOut::create(0.3f)});
         }},
        {"spawn",
         [] {
             return Spawn::create({RotateBy::create(0.4f, 45.0f), ScaleTo::create(0.2f, 0.5f)});
         }},
        {"repeat", [] { return Repeat::create(JumpBy::create(0.1f, Vec2(5, 0), 10.0f, 1), 4); }},
        {"repeat forever", [] { return RepeatForever::create(RotateBy::create(0.2f, 90.0f)); }},
        {"ease", [] { return Ease::create(EaseKind::BounceOut, MoveBy::create(0.5f, Vec2(0, 50))); }},
    };
}

TEST_F(ActionTest, ClonesPlayLikeTheirOriginalsFromTheStart)
{
    const auto addNode = [this] {
        RefPtr<Node> n = Node::create();
        n->setColor(Color3B(200, 200, 200));
        n->setOpacity(200);
        harness.scene().addChild(n.get());
        return n;
    };
    for (const Kind& kind : everyKind()) {
        const RefPtr<Node> played = addNode();
        const RefPtr<Node> fresh = addNode();
        const RefPtr<Node> copy = addNode();
        // The reference keeps the action alive after it has finished. Show, hide and place end in
        // their first frame, well before clone is called on them.
        const RefPtr<engine::Action> action = played->runAction(kind.make());
        harness.runFor(0.2);
        // Cloned 0.2 s into the run, so progress and recorded start values could leak into the
        // copy. It must have no target and then play like a new action, which the fresh node
        // provides for comparison.
        engine::Action* clone = action->clone();
        ASSERT_NE(clone, nullptr) << kind.name;
        EXPECT_EQ(clone->getTarget(), nullptr) << kind.name;
        fresh->runAction(kind.make());
        copy->runAction(clone);
        // At 0.3 s the 0.5 s actions are in mid-run, which shows differences in pace that equal
        // end values would hide. The later check at 0.8 s is past the end of all but "repeat
        // forever", where both nodes must still turn in step.
        harness.runFor(0.3);
        expectSameState(*fresh, *copy, std::string(kind.name) + " midway");
        harness.runFor(0.5);
        expectSameState(*fresh, *copy, std::string(kind.name) + " at the end");
        for (const RefPtr<Node>& n : {played, fresh, copy}) {
            n->removeFromParent();
        }
    }
}

TEST_F(ActionTest, RelativeActionsAndTheirReversesComeBackToTheStart)
{
    const std::vector<std::string> reversible = {"move by", "scale by", "rotate by", "tint by", "jump by",
                                                 "delay",   "sequence", "repeat",    "ease"};
    for (const Kind& kind : everyKind()) {
        const bool expected = std::find(reversible.begin(), reversible.end(), kind.name) != reversible.end();
        const RefPtr<engine::Action> action = kind.make();
        // Called for every kind, even those whose result is not looked at, so reverse at least has
        // to return for each of them.
        const RefPtr<engine::Action> backwards = action->reverse();
        if (!expected) {
            continue;
        }
        ASSERT_NE(backwards, nullptr) << kind.name;
        const RefPtr<Node> start = Node::create();
        // A start of 200 leaves room for the tint by -50, -100 and -150. From 100 the blue channel
        // would be cut off at 0 and the way back would end at 150.
        start->setColor(Color3B(200, 200, 200));
        Node* moved = Node::create();
        moved->setColor(Color3B(200, 200, 200));
        harness.scene().addChild(moved);
        // The casts hold because each kind in the reversible list has a finite duration. The
        // "sequence" kind comes back only because the node starts visible and fully opaque: its
        // reverse ends on a shown node with opacity 255.
        moved->runAction(engine::Sequence::create({static_cast<engine::FiniteTimeAction*>(action.get()),
                                                   static_cast<engine::FiniteTimeAction*>(backwards.get())}));
        // Forward and back take at most 0.5 s each, so 1.2 s covers the longest pair.
        harness.runFor(1.2);
        expectSameState(*moved, *start, kind.name);
        moved->removeFromParent();
    }
}

TEST_F(ActionTest, ActionsWithAbsoluteEndsHaveNoReverse)
{
    for (const Kind& kind : everyKind()) {
        const std::string name = kind.name;
        if (name == "move to" || name == "scale to" || name == "rotate to" || name == "fade to" ||
            name == "tint to" || name == "place" || name == "spawn") {
            // These actions know where they end but not where they began, so there is nothing to
            // return to and reverse gives null. The spawn is among them because one of its
            // children is a ScaleTo.
            EXPECT_EQ(RefPtr<engine::Action>(kind.make())->reverse(), nullptr) << name;
        }
    }
    // Undoing a scale by a factor takes its reciprocal, which does not exist for 0.
    EXPECT_EQ(engine::ScaleBy::create(1.0f, 0.0f)->reverse(), nullptr);
    // An ease can be reversed only if its inner action can, so the null of the MoveTo is passed
    // on.
    EXPECT_EQ(engine::Ease::create(engine::EaseKind::SineIn, engine::MoveTo::create(1.0f, Vec2()))->reverse(),
              nullptr);
}

TEST_F(ActionTest, ReversesOfPairedActionsAndCurvesAreTheirPartners)
{
    EXPECT_NE(dynamic_cast<engine::FadeOut*>(engine::FadeIn::create(0.5f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<engine::FadeIn*>(engine::FadeOut::create(0.5f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<engine::Hide*>(engine::Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<engine::Show*>(engine::Hide::create()->reverse()), nullptr);
    int calls = 0;
    // A callback has no opposite, so the reverse of a call simply calls the same function again.
    node->runAction(engine::Call::create([&] { ++calls; })->reverse());
    harness.step();
    EXPECT_EQ(calls, 1);
    const auto mirroredKind = [](engine::EaseKind kind) {
        return engine::Ease::create(kind, engine::MoveBy::create(1.0f, Vec2(1, 0)))->reverse()->getKind();
    };
    EXPECT_EQ(mirroredKind(engine::EaseKind::BackIn), engine::EaseKind::BackOut);
    EXPECT_EQ(mirroredKind(engine::EaseKind::ElasticOut), engine::EaseKind::ElasticIn);
    EXPECT_EQ(mirroredKind(engine::EaseKind::SineInOut), engine::EaseKind::SineInOut);
    // Played backwards, each curve's In is its Out (the rate curves aside).
    for (const auto& [in, out] :
         {std::pair{engine::EaseKind::SineIn, engine::EaseKind::SineOut},
          std::pair{engine::EaseKind::ExponentialIn, engine::EaseKind::ExponentialOut},
          std::pair{engine::EaseKind::BackIn, engine::EaseKind::BackOut},
          std::pair{engine::EaseKind::ElasticIn, engine::EaseKind::ElasticOut},
          std::pair{engine::EaseKind::BounceIn, engine::EaseKind::BounceOut}}) {
        for (float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
            const float p = engine::Ease::defaultParameter(in);
            // Mirroring both axes turns In into Out. The rate curves fail this: at rate 2 and t =
            // 0.25 the mirrored In gives 1 - 0.75^2 = 0.4375, while Out gives the square root,
            // 0.5.
            EXPECT_NEAR(1.0f - engine::Ease::apply(in, 1.0f - t, p), engine::Ease::apply(out, t, p), 1e-5f)
                << static_cast<int>(in) << " at " << t;
        }
    }
}

} // namespace
