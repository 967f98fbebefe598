/*
 * Checks how fingers that change together reach a listener that takes them all in one call, and
 * how it shares them with listeners that take one touch at a time. Tests queue touches on the
 * harness, step it so that they are dispatched, and compare the text lines that the callbacks
 * append to one shared trace. Because all listeners write to the same trace, it shows the order
 * between them as well as the touches each one got.
 */
#include "engine/input/AllAtOnceTouchListener.h"

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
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

using engine::AllAtOnceTouchListener;
using engine::Touch;
using engine::TouchListener;
using engine::Vec2;
using engine::testing::Harness;
using Points = std::vector<engine::InputEvent::TouchPoint>;

// The trace is declared before the harness and so is destroyed after it. The callbacks hold this
// fixture's address and append to the trace, which therefore exists for as long as the harness
// does.
class AllAtOnceTouchListenerTest : public ::testing::Test {
protected:
    engine::EventDispatcher& dispatcher() { return harness.director().getEventDispatcher(); }

    // Records each call as "<name> <phase> <id>,<id>...".
    AllAtOnceTouchListener* field(const std::string& name = "field")
    {
        AllAtOnceTouchListener* listener = AllAtOnceTouchListener::create();
        listener->onTouchesBegan = note(name + " began");
        listener->onTouchesMoved = note(name + " moved");
        listener->onTouchesEnded = note(name + " ended");
        listener->onTouchesCancelled = note(name + " cancelled");
        return listener;
    }

    AllAtOnceTouchListener::Callback note(const std::string& what)
    {
        // The text is captured by value, since callers pass a temporary such as name + " began"
        // that is gone by the time a touch arrives.
        return [this, what](const std::vector<Touch*>& touches, engine::Event*) {
            std::string line = what + " ";
            for (const Touch* touch : touches) {
                // A line that still ends in a space has no id yet, so the first id gets no comma:
                // "field began " becomes "field began 0" and then "field began 0,1".
                line += (line.back() == ' ' ? "" : ",") + std::to_string(touch->getId());
            }
            trace.push_back(line);
        };
    }

    // A one-by-one listener that claims the touches beginning left of x = 100.
    TouchListener* button(bool swallows)
    {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The return value is the claim. Touches that aren't claimed are noted too, so a trace
        // shows that the button was asked before the field.
        listener->onTouchBegan = [this](Touch* touch, engine::Event*) {
            const bool inside = touch->getLocation().x < 100;
            trace.push_back("button began " + std::to_string(touch->getId()) + (inside ? " claimed" : ""));
            return inside;
        };
        listener->onTouchEnded = [this](Touch* touch, engine::Event*) {
            trace.push_back("button ended " + std::to_string(touch->getId()));
        };
        listener->onTouchCancelled = [this](Touch* touch, engine::Event*) {
            trace.push_back("button cancelled " + std::to_string(touch->getId()));
        };
        return listener;
    }

    engine::Node* addNode()
    {
        engine::Node* node = engine::Node::create();
        harness.scene().addChild(node);
        return node;
    }

    std::vector<std::string> trace;
    Harness harness;
};

TEST_F(AllAtOnceTouchListenerTest, FingersThatChangeTogetherArriveInOneCall)
{
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    harness.touchesDown({{0, {200, 200}}, {1, {300, 300}}, {2, {400, 400}}});
    harness.step();
    // The fingers are given as 2, then 0, and the trace expects that order, not the order of their
    // ids or of their arrival.
    harness.touchesMove({{2, {410, 400}}, {0, {210, 200}}});
    harness.step();
    harness.touchUp(1, {300, 300});
    harness.step();
    harness.touchesUp({{0, {210, 200}}, {2, {410, 400}}});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"field began 0,1,2", "field moved 2,0", "field ended 1",
                                               "field ended 0,2"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(AllAtOnceTouchListenerTest, SwallowedTouchesNeverReachTheField)
{
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    // The button is added second but is asked first, as the scene graph comes before the fixed
    // priority of 1000. Touch 0 is swallowed and is missing from both of the field's calls. Touch
    // 1 wasn't claimed, so the button hears nothing of its end.
    dispatcher().addListenerWithSceneGraphPriority(button(true), addNode());
    harness.touchesDown({{0, {50, 50}}, {1, {500, 500}}});
    harness.step();
    harness.touchesUp({{0, {50, 50}}, {1, {500, 500}}});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"button began 0 claimed", "button began 1", "field began 1",
                                               "button ended 0", "field ended 1"}));
}

TEST_F(AllAtOnceTouchListenerTest, AClaimThatDoesNotSwallowStillReachesTheField)
{
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    // The same claim without swallowing: the button still goes first, but the field now gets the
    // beginning and the end of touch 0 as well.
    dispatcher().addListenerWithSceneGraphPriority(button(false), addNode());
    harness.tap({50, 50});
    EXPECT_EQ(trace, (std::vector<std::string>{"button began 0 claimed", "field began 0", "button ended 0",
                                               "field ended 0"}));
}

TEST_F(AllAtOnceTouchListenerTest, FixedAndSceneGraphPrioritiesOrderTheFieldsToo)
{
    // The listeners are added in an order unlike the expected one. Negative priorities go first,
    // then the scene graph, then positive ones.
    dispatcher().addListenerWithFixedPriority(field("late"), 1000);
    dispatcher().addListenerWithSceneGraphPriority(field("scene"), addNode());
    dispatcher().addListenerWithFixedPriority(field("early"), -5);
    harness.tap({10, 10});
    EXPECT_EQ(trace, (std::vector<std::string>{"early began 0", "scene began 0", "late began 0",
                                               "early ended 0", "scene ended 0", "late ended 0"}));
}

TEST_F(AllAtOnceTouchListenerTest, AtMostTenFingersAreDownAtOnce)
{
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    Points eleven;
    for (int id = 0; id < 11; ++id) {
        // Ids go up in steps of 3, from 0 to 30, so an id can't pass for a position in the list of
        // active touches. The eleventh finger, 30, finds no room.
        eleven.push_back({id * 3, Vec2(10.0f * id, 10)});
    }
    harness.touchesDown(eleven);
    harness.step();
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 10u);
    // Finger 30 was never taken in, so its move is dropped and the call holds 27 alone.
    harness.touchesMove({{30, {1, 1}}, {27, {2, 2}}});
    harness.step();
    harness.touchUp(0, {0, 10});
    harness.step();
    // Lifting finger 0 left nine active, so 30 can now begin as a new touch and brings the count
    // back to ten.
    harness.touchDown(30, {5, 5});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"field began 0,3,6,9,12,15,18,21,24,27", "field moved 27",
                                               "field ended 0", "field began 30"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 10u);
}

TEST_F(AllAtOnceTouchListenerTest, CancelledTouchesEndForEveryListener)
{
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    dispatcher().addListenerWithSceneGraphPriority(button(false), addNode());
    harness.touchesDown({{0, {50, 50}}, {1, {500, 500}}});
    harness.step();
    // The field gets both cancelled touches in one call. The button hears only of touch 0, the one
    // it claimed.
    harness.touchesCancel({{0, {50, 50}}, {1, {500, 500}}});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"button began 0 claimed", "button began 1", "field began 0,1",
                                               "button cancelled 0", "field cancelled 0,1"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
    // A cancelled touch is over, so a late lift of the same finger must add nothing to the five
    // lines already there.
    harness.touchUp(0, {50, 50});
    harness.step();
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(AllAtOnceTouchListenerTest, APinchMovesBothFingersApartTogether)
{
    std::vector<float> distances;
    std::vector<std::size_t> counts;
    AllAtOnceTouchListener* pinch = AllAtOnceTouchListener::create();
    // One function serves all three phases and captures the two lists by reference. The distance
    // is measured only when both fingers are in the same call, so a finger that arrived alone
    // would show up in the counts.
    const auto measure = [&](const std::vector<Touch*>& touches, engine::Event*) {
        counts.push_back(touches.size());
        if (touches.size() == 2) {
            distances.push_back(touches[0]->getLocation().distance(touches[1]->getLocation()));
        }
    };
    pinch->onTouchesBegan = measure;
    pinch->onTouchesMoved = measure;
    pinch->onTouchesEnded = measure;
    dispatcher().addListenerWithFixedPriority(pinch, 1000);
    harness.pinch({360, 640}, 100, 200, 4, 3);
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 2, 2, 2, 2}));
    // The four moves share the way from 100 to 200 in steps of 25. With one call for the beginning
    // and one for the end, which repeats 200, that makes six. These values are exact in a float,
    // so they can be compared for equality.
    EXPECT_EQ(distances, (std::vector<float>{100, 125, 150, 175, 200, 200}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(AllAtOnceTouchListenerTest, StopPropagationKeepsLaterFieldsOut)
{
    // This listener records nothing itself. Its priority of 1 puts it before the field's 1000, so
    // an empty trace means the field was never called.
    AllAtOnceTouchListener* first = AllAtOnceTouchListener::create();
    first->onTouchesBegan = [](const std::vector<Touch*>&, engine::Event* event) {
        event->stopPropagation();
    };
    dispatcher().addListenerWithFixedPriority(first, 1);
    dispatcher().addListenerWithFixedPriority(field(), 1000);
    harness.touchDown(0, {1, 1});
    harness.step();
    EXPECT_TRUE(trace.empty());
}

} // namespace
