/*
 * Checks the touch defaults of a plain layer, then sends a simulated two-finger pinch through the
 * event dispatcher to two layers, one for each touch mode. Each layer writes what its callbacks
 * receive to a trace, and the traces are compared. A layer hears nothing until listen() has
 * registered its listener, so the mode and the swallow flag must be set before that call.
 */
#include "engine/scene/Layer.h"

#include "engine/input/AllAtOnceTouchListener.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Layer;
using engine::Touch;
using engine::testing::Harness;

// A layer that registers the listener its touch mode asks for, bound to its own callbacks, as the
// GUI toolkit's root components do.
class TouchLayer : public Layer {
public:
    static TouchLayer* create(TouchMode mode)
    {
        auto* layer = new TouchLayer;
        layer->setTouchMode(mode);
        return engine::finishCreate(layer, layer->init());
    }

    // The lambdas forward to the virtual callbacks of this layer through a captured pointer, so
    // the layer has to be alive whenever its listener is called.
    void listen()
    {
        engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
        if (getTouchMode() == TouchMode::OneByOne) {
            engine::TouchListener* listener = engine::TouchListener::create();
            // The flag is read once here, so changing it on the layer after listen() does not
            // reach this listener.
            listener->setSwallowTouches(isSwallowsTouches());
            listener->onTouchBegan = [this](Touch* touch, Event* event) {
                return onTouchBegan(touch, event);
            };
            listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
            dispatcher.addListenerWithSceneGraphPriority(listener, this);
            return;
        }
        // Only began and moved are bound in this mode, so the end of a touch leaves nothing in the
        // trace.
        engine::AllAtOnceTouchListener* listener = engine::AllAtOnceTouchListener::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event* event) {
            onTouchesBegan(touches, event);
        };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& touches, Event* event) {
            onTouchesMoved(touches, event);
        };
        dispatcher.addListenerWithSceneGraphPriority(listener, this);
    }

    bool onTouchBegan(Touch* touch, Event*) override
    {
        trace.push_back("began " + std::to_string(touch->getId()));
        // Accepting the touch is what lets its end be reported to this layer later.
        return true;
    }
    void onTouchEnded(Touch* touch, Event*) override
    {
        trace.push_back("ended " + std::to_string(touch->getId()));
    }
    void onTouchesBegan(const std::vector<Touch*>& touches, Event*) override
    {
        trace.push_back("touches began " + std::to_string(touches.size()));
    }
    void onTouchesMoved(const std::vector<Touch*>& touches, Event*) override
    {
        trace.push_back("touches moved " + std::to_string(touches.size()));
    }

    std::vector<std::string> trace;
};

TEST(LayerTest, APlainLayerTakesNoTouch)
{
    Harness harness;
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getTouchMode(), Layer::TouchMode::AllAtOnce);
    EXPECT_TRUE(layer->isSwallowsTouches());
    // The base callback declines the touch without looking at its arguments, so null will do for
    // both.
    EXPECT_FALSE(layer->onTouchBegan(nullptr, nullptr));
}

TEST(LayerTest, TheCallbacksServeBothDispatchModes)
{
    Harness harness;
    TouchLayer* field = TouchLayer::create(Layer::TouchMode::AllAtOnce);
    TouchLayer* window = TouchLayer::create(Layer::TouchMode::OneByOne);
    // With swallowing on, the window could keep the touches it accepts from the field, and the
    // field's trace would stay short.
    window->setSwallowsTouches(false);
    harness.scene().addChild(field);
    harness.scene().addChild(window);
    field->listen();
    window->listen();
    harness.pinch({360, 640}, 100, 50, 2);
    // One by one, each of the two fingers has its own call with its id. No moves appear, because
    // listen() binds no moved callback in this mode.
    EXPECT_EQ(window->trace, (std::vector<std::string>{"began 0", "began 1", "ended 0", "ended 1"}));
    // All at once, both fingers arrive in a single call: one for the begin and one for each of the
    // two move steps of the pinch.
    EXPECT_EQ(field->trace,
              (std::vector<std::string>{"touches began 2", "touches moved 2", "touches moved 2"}));
}

} // namespace
