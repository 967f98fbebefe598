/*
 * Checks how custom events, matched by name, get from the dispatcher to their listeners. The tests
 * register callbacks on the director's dispatcher, dispatch by name and compare what was heard,
 * mostly as an ordered trace of listener names. A dispatch runs within the call, so results are
 * checked right after it with no frame in between. Scene-graph listeners are tied to a node in the
 * harness's scene and depend on its place there.
 */
#include "engine/input/CustomEventListener.h"

#include "engine/base/RefPtr.h"
#include "engine/input/CustomEvent.h"
#include "engine/input/EventDispatcher.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CustomEvent;
using engine::CustomEventListener;
using engine::RefPtr;
using engine::testing::Harness;

constexpr const char* kRecreated = "renderer recreated";

class CustomEventListenerTest : public ::testing::Test {
protected:
    engine::EventDispatcher& dispatcher() { return harness.director().getEventDispatcher(); }

    CustomEventListener* listener(const std::string& name, const std::string& eventName = kRecreated)
    {
        return CustomEventListener::create(eventName, [this, name](CustomEvent*) { trace.push_back(name); });
    }

    engine::Node* addNode(int z)
    {
        engine::Node* node = engine::Node::create();
        harness.scene().addChild(node, z);
        return node;
    }

    // Declared before the harness and so destroyed after it, because listeners held by the
    // dispatcher point back to this fixture and write here.
    std::vector<std::string> trace;
    Harness harness;
};

TEST_F(CustomEventListenerTest, ListenersOfTheNameHearInPriorityOrder)
{
    dispatcher().addListenerWithFixedPriority(listener("fixed+10"), 10);
    dispatcher().addListenerWithSceneGraphPriority(listener("bottom"), addNode(0));
    // Takes no priority, yet it is heard after the scene-graph listeners and before fixed priority
    // 10.
    dispatcher().addCustomEventListener(kRecreated, [this](CustomEvent*) { trace.push_back("custom+1"); });
    dispatcher().addListenerWithSceneGraphPriority(listener("top"), addNode(3));
    dispatcher().addListenerWithFixedPriority(listener("fixed-5"), -5);
    // Its low number would put it first, but its event name differs, so it is missing from the
    // trace.
    dispatcher().addListenerWithFixedPriority(listener("other", "other event"), -100);
    dispatcher().dispatchCustomEvent(kRecreated);
    EXPECT_EQ(trace, (std::vector<std::string>{"fixed-5", "top", "bottom", "custom+1", "fixed+10"}));
}

TEST_F(CustomEventListenerTest, TheSendersDataReachesEveryListener)
{
    int value = 41;
    std::vector<int*> seen;
    for (int priority : {1, 2}) {
        dispatcher().addListenerWithFixedPriority(
            CustomEventListener::create("data",
                                        [&](CustomEvent* event) {
                                            // The pointers are compared and not the value 41: both
                                            // listeners must get the sender's own address.
                                            seen.push_back(static_cast<int*>(event->getUserData()));
                                            EXPECT_EQ(event->getEventName(), "data");
                                        }),
            priority);
    }
    dispatcher().dispatchCustomEvent("data", &value);
    EXPECT_EQ(seen, (std::vector<int*>{&value, &value}));
}

TEST_F(CustomEventListenerTest, RemovalDuringDispatchIsSafeAndAdditionsWaitForTheNextEvent)
{
    RefPtr<CustomEventListener> later = listener("later");
    // Captured by reference, so the callback sees the pointer assigned below and can remove its
    // own listener while it is running.
    CustomEventListener* first = nullptr;
    first = CustomEventListener::create(kRecreated, [&](CustomEvent*) {
        trace.push_back("first");
        dispatcher().removeListener(later.get());
        dispatcher().removeListener(first);
        // Priority 1 comes after the running -1, yet "added" stays silent in this dispatch and is
        // heard only in the second.
        dispatcher().addListenerWithFixedPriority(listener("added"), 1);
    });
    dispatcher().addListenerWithFixedPriority(first, -1);
    dispatcher().addListenerWithFixedPriority(later.get(), 5);
    dispatcher().dispatchCustomEvent(kRecreated);
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    dispatcher().dispatchCustomEvent(kRecreated);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "added"}));
}

TEST_F(CustomEventListenerTest, ANodeRemovedDuringDispatchTakesItsListenerAlong)
{
    engine::Node* doomed = addNode(0);
    // Priority -1 runs ahead of the scene-graph listeners, so the node is gone before its own
    // listener's turn.
    dispatcher().addListenerWithFixedPriority(
        CustomEventListener::create(kRecreated, [doomed](CustomEvent*) { doomed->removeFromParent(); }), -1);
    dispatcher().addListenerWithSceneGraphPriority(listener("doomed"), doomed);
    harness.step();
    dispatcher().dispatchCustomEvent(kRecreated);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(CustomEventListenerTest, StopPropagationAndRemovalByName)
{
    dispatcher().addListenerWithFixedPriority(
        CustomEventListener::create(kRecreated, [](CustomEvent* event) { event->stopPropagation(); }), -1);
    dispatcher().addListenerWithFixedPriority(listener("after"), 1);
    dispatcher().dispatchCustomEvent(kRecreated);
    EXPECT_TRUE(trace.empty());
    dispatcher().addListenerWithFixedPriority(listener("kept", "other event"), 1);
    // Three listeners are registered by now: the two under this name go, and the one for the other
    // event stays.
    dispatcher().removeCustomEventListeners(kRecreated);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

} // namespace
