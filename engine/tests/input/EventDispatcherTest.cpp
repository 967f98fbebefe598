/*
 * Checks how touches and keys are handed to listeners: in which order, who keeps a touch after its
 * beginning, and what happens when listeners or nodes go away. Input enters through the Harness,
 * passes the director's dispatcher and ends in callbacks that append to a trace. A listener's
 * answer to the beginning of a touch decides whether it gets the later phases, and swallowing
 * decides whether listeners behind it hear of the touch at all. Tests that use tap, drag or key
 * check at once, while those that feed single touch phases run a frame with step() first.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/Event.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::KeyCode;
using engine::TouchListener;
using engine::Vec2;
using engine::testing::Harness;

class EventDispatcherTest : public ::testing::Test {
protected:
    engine::EventDispatcher& dispatcher() { return harness.director().getEventDispatcher(); }

    // A listener that records its phases under `name` and claims when `claims`.
    TouchListener* recorder(const std::string& name, bool claims, bool swallows)
    {
        // The callbacks take the name and the claim by value, since they run long after this call
        // has returned; only the trace is reached through the fixture.
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            trace.push_back(name + " began");
            // True claims the touch, which brings the listener its moves and its end or
            // cancellation; false leaves it with "began" alone.
            return claims;
        };
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) {
            trace.push_back(name + " moved");
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
            trace.push_back(name + " ended");
        };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
            trace.push_back(name + " cancelled");
        };
        return listener;
    }

    engine::Node* addNode(int z)
    {
        engine::Node* node = engine::Node::create();
        harness.scene().addChild(node, z);
        return node;
    }

    // Must outlive the harness, whose dispatcher holds callbacks that write here, so it is
    // declared first and destroyed last.
    std::vector<std::string> trace;
    Harness harness;
};

// No recorder claims here, so the tap passes through the whole order and leaves one "began" for
// each.
TEST_F(EventDispatcherTest, OrderIsNegativeFixedThenTopmostNodeThenPositiveFixed)
{
    dispatcher().addListenerWithFixedPriority(recorder("fixed+10", false, false), 10);
    dispatcher().addListenerWithSceneGraphPriority(recorder("bottom", false, false), addNode(0));
    dispatcher().addListenerWithFixedPriority(recorder("fixed-100000", false, false), -100000);
    engine::Node* top = addNode(5);
    dispatcher().addListenerWithSceneGraphPriority(recorder("top", false, false), top);
    engine::Node* child = engine::Node::create();
    // A negative z puts the child behind its parent but not behind the parent's siblings: it hears
    // after "top" (z 5) and still before "bottom" (z 0).
    top->addChild(child, -1);
    dispatcher().addListenerWithSceneGraphPriority(recorder("under-top", false, false), child);
    dispatcher().addListenerWithFixedPriority(recorder("fixed-5", false, false), -5);
    harness.tap({10, 10});
    EXPECT_EQ(trace, (std::vector<std::string>{"fixed-100000 began", "fixed-5 began", "top began",
                                               "under-top began", "bottom began", "fixed+10 began"}));
}

// "effect" claims without swallowing, so the touch goes on to "button", which claims and swallows.
// "field" at 1000 would claim too but never hears the touch begin, and so gets no later phase
// either.
TEST_F(EventDispatcherTest, ClaimWithoutSwallowLetsLaterListenersClaimToo)
{
    dispatcher().addListenerWithFixedPriority(recorder("effect", true, false), -100000);
    dispatcher().addListenerWithSceneGraphPriority(recorder("button", true, true), addNode(0));
    dispatcher().addListenerWithFixedPriority(recorder("field", true, false), 1000);
    // The last argument gives a single move between down and up, hence one "moved" for each
    // claimer.
    harness.drag({10, 10}, {20, 20}, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"effect began", "button began", "effect moved", "button moved",
                                               "effect ended", "button ended"}));
}

TEST_F(EventDispatcherTest, OnlyTheClaimerGetsMovesAndEnd)
{
    dispatcher().addListenerWithFixedPriority(recorder("declines", false, false), -2);
    dispatcher().addListenerWithFixedPriority(recorder("claims", true, false), -1);
    // Three phases of touch 0 are fed in before one frame, which delivers them in the order they
    // were given.
    harness.touchDown(0, {1, 1});
    harness.touchMove(0, {2, 2});
    harness.touchCancel(0, {2, 2});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"declines began", "claims began", "claims moved",
                                               "claims cancelled"}));
    // A cancelled touch must be forgotten just like an ended one.
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersOfNodesThatAreNotRunningAreSkipped)
{
    // This node never gets a parent, while the next one is on the stage and then leaves it. Both
    // recorders would claim and swallow, so a single wrong delivery would show in the trace.
    engine::RefPtr<engine::Node> offStage = engine::Node::create();
    dispatcher().addListenerWithSceneGraphPriority(recorder("off", true, true), offStage.get());
    engine::Node* hidden = addNode(1);
    dispatcher().addListenerWithSceneGraphPriority(recorder("leaving", true, true), hidden);
    hidden->removeFromParent(false);
    harness.tap({1, 1});
    EXPECT_TRUE(trace.empty());
}

TEST_F(EventDispatcherTest, ListenerGoesWithItsNode)
{
    {
        engine::Node* node = addNode(0);
        dispatcher().addListenerWithSceneGraphPriority(recorder("node", true, true), node);
        EXPECT_EQ(dispatcher().getListenerCount(), 1u);
        node->removeFromParent();
    }
    // The count is read after a frame has passed since the removal, so the test does not ask for
    // it to drop within removeFromParent().
    harness.step();
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

// The first tap reaches only "first", which leaves no trace: "later" is removed before its turn at
// -10, and "added" at -50 has to wait although its place is still ahead. On the second tap the
// earlier "added" claims the touch, and the one added during that tap waits again, so the trace
// holds one pair and not two.
TEST_F(EventDispatcherTest, RemovalDuringDispatchTakesEffectAtOnce)
{
    // Held here because the callback runs once per tap and passes this pointer to removeListener()
    // again after the listener has already been removed.
    engine::RefPtr<TouchListener> later = recorder("later", true, false);
    TouchListener* first = TouchListener::create();
    first->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        dispatcher().removeListener(later.get());
        dispatcher().addListenerWithFixedPriority(recorder("added", true, false), -50);
        return true;
    };
    dispatcher().addListenerWithFixedPriority(first, -100);
    dispatcher().addListenerWithFixedPriority(later.get(), -10);
    harness.tap({1, 1});
    EXPECT_TRUE(trace.empty());
    harness.tap({1, 1});
    EXPECT_EQ(trace, (std::vector<std::string>{"added began", "added ended"}));
}

TEST_F(EventDispatcherTest, PriorityZeroAndDoubleRegistrationAreRefused)
{
    TouchListener* listener = recorder("x", true, true);
    // Zero is refused as a fixed priority, and the refusal leaves the listener unregistered, so
    // the next call with 1 succeeds.
    EXPECT_FALSE(dispatcher().addListenerWithFixedPriority(listener, 0));
    EXPECT_TRUE(dispatcher().addListenerWithFixedPriority(listener, 1));
    // A different priority does not move a registered listener; the call is refused.
    EXPECT_FALSE(dispatcher().addListenerWithFixedPriority(listener, 2));
    EXPECT_FALSE(dispatcher().addListenerWithSceneGraphPriority(recorder("y", true, true), nullptr));
}

// The view counts y downwards and the world upwards, so 1000 in the view becomes 280 in the world,
// the two adding up to 1280, while x stays 150. Node space then subtracts the node's position:
// (150 - 100, 280 - 200) gives (50, 80).
TEST_F(EventDispatcherTest, TouchLocationsInWorldViewAndNodeSpace)
{
    Vec2 world, view, local;
    engine::Node* node = addNode(0);
    node->setPosition(100, 200);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        world = touch->getLocation();
        view = touch->getLocationInView();
        local = node->convertTouchToNodeSpace(touch);
        // The locations are taken inside the callback, where the touch is at hand; the claim is
        // declined because no later phase is needed.
        return false;
    };
    dispatcher().addListenerWithSceneGraphPriority(listener, node);
    harness.touchDownInView(3, {150, 1000});
    harness.step();
    EXPECT_EQ(world, Vec2(150, 280));
    EXPECT_EQ(view, Vec2(150, 1000));
    EXPECT_EQ(local, Vec2(50, 80));
}

TEST_F(EventDispatcherTest, KeysReachEveryListenerInOrderWithTheirCodes)
{
    std::vector<std::string> keys;
    // Has no handler for presses, so a press passes it by and only "pressed" from the second
    // listener appears before each release.
    auto* first = engine::KeyListener::create();
    first->onKeyReleased = [&](KeyCode code, engine::Event*) {
        keys.push_back("first " + std::to_string(int(code)));
    };
    auto* second = engine::KeyListener::create();
    second->onKeyPressed = [&](KeyCode code, engine::Event*) {
        keys.push_back("pressed " + std::to_string(int(code)));
    };
    second->onKeyReleased = [&](KeyCode code, engine::Event*) {
        keys.push_back("second " + std::to_string(int(code)));
    };
    dispatcher().addListenerWithFixedPriority(second, 1);
    // Registered last but with the lowest possible priority, so it is heard first on each release.
    dispatcher().addListenerWithFixedPriority(first, INT_MIN);
    harness.key(KeyCode::Back);
    harness.key(KeyCode::Menu);
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed 6", "first 6", "second 6", "pressed 15", "first 15",
                                              "second 15"}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsAKeyDispatch)
{
    int reached = 0;
    auto* stopper = engine::KeyListener::create();
    // Stops only the release, the one phase for which the later listener has a handler.
    stopper->onKeyReleased = [](KeyCode, engine::Event* event) { event->stopPropagation(); };
    auto* later = engine::KeyListener::create();
    later->onKeyReleased = [&](KeyCode, engine::Event*) { ++reached; };
    dispatcher().addListenerWithFixedPriority(stopper, -1);
    dispatcher().addListenerWithFixedPriority(later, 1);
    harness.key(KeyCode::Back);
    EXPECT_EQ(reached, 0);
}

TEST_F(EventDispatcherTest, StrayMovesAndEndsAreIgnoredAndIdsCanBeReused)
{
    dispatcher().addListenerWithFixedPriority(recorder("a", true, true), -1);
    // No touch with id 4 has begun, so neither the move nor the end may reach the listener, even
    // though it would claim.
    harness.touchMove(4, {1, 1});
    harness.touchUp(4, {1, 1});
    harness.step();
    EXPECT_TRUE(trace.empty());
    harness.tap({1, 1}, 4);
    // Once the first tap has ended, the same id starts a new touch with its own "began".
    harness.tap({1, 1}, 4);
    EXPECT_EQ(trace, (std::vector<std::string>{"a began", "a ended", "a began", "a ended"}));
}

} // namespace
