/*
 * Tests a full-screen input blocker. While shown, a half transparent black rectangle takes the
 * touches and a tap event is fired; while hidden, touches reach what lies below. The fixture
 * counts both outcomes, with m_taps fed by the event and m_touchesBelow by a touch listener of its
 * own. The layer is a singleton, so it has to be initialized and linked to a parent before a test
 * can show it.
 */
#include "system/layer/DeactivateInputLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::DeactivateInputLayer;

class DeactivateInputLayerTest : public testing::Test {
protected:
    DeactivateInputLayerTest()
    {
        m_pParent = engine::Layer::create();
        m_harness.scene().addChild(m_pParent, 8);
        // Has to come before layer(), which dereferences the instance.
        DeactivateInputLayer::initialize();
        layer().linkToRender(m_pParent);
        m_tapConnection = layer().getTapEvent().connect([this]() { ++m_taps; });

        m_pBelow = engine::TouchListener::create();
        m_pBelow->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_touchesBelow;
            // Claims the touch, and because counting happens when a touch begins, one tap adds
            // one.
            return true;
        };
        engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(m_pBelow, 1);
    }

    ~DeactivateInputLayerTest() override
    {
        // The tap lambda and the touch listener both use this fixture, so they are detached before
        // it goes away.
        m_tapConnection.disconnect();
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pBelow);
        DeactivateInputLayer::terminate();
    }

    static DeactivateInputLayer& layer() { return *DeactivateInputLayer::getInstance(); }
    static engine::Node& root() { return *layer().getRootComponent(); }

    engine::testing::Harness m_harness;
    engine::Layer* m_pParent = nullptr;
    engine::TouchListener* m_pBelow = nullptr;
    boost::signals2::connection m_tapConnection;
    int m_taps = 0;
    int m_touchesBelow = 0;
};

TEST_F(DeactivateInputLayerTest, IsHiddenWithoutDisplayUntilShown)
{
    EXPECT_EQ(root().getParent(), m_pParent);
    EXPECT_FALSE(root().isVisible());
    // The rectangle is made by show, so before that the root has no child that could take a touch.
    EXPECT_TRUE(root().getChildren().empty());

    m_harness.tap(engine::Vec2(360, 640));
    EXPECT_EQ(m_touchesBelow, 1);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(DeactivateInputLayerTest, ShowingTwiceMakesOneHalfTransparentBlackRectangleOverTheScreen)
{
    layer().show();
    // The second call must reuse the rectangle; another one on top would darken the screen
    // further.
    layer().show();

    ASSERT_EQ(root().getChildrenCount(), 1u);
    auto* display = dynamic_cast<engine::ColorLayer*>(layer().getDisplayButton());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getParent(), &root());
    EXPECT_EQ(display->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(display->getOpacity(), 128);
    EXPECT_EQ(display->getContentSize(), engine::Size(720, 1280));
    EXPECT_EQ(display->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(root().isVisible());
    EXPECT_TRUE(layer().isShown());
}

TEST_F(DeactivateInputLayerTest, TakesEveryTouchWhileShownAndFiresTheTapEvent)
{
    layer().show();

    m_harness.tap(engine::Vec2(10, 10));
    // The two taps lie near opposite corners of the 720 by 1280 screen, which checks that the
    // rectangle covers all of it.
    m_harness.tap(engine::Vec2(700, 1270));

    EXPECT_EQ(m_taps, 2);
    EXPECT_EQ(m_touchesBelow, 0);
}

TEST_F(DeactivateInputLayerTest, HidingRemovesTheDisplayAndLetsTouchesThrough)
{
    layer().show();
    layer().hide();
    // Hiding is not counted: after two hides, the single show further down is enough to block
    // touches again.
    layer().hide();

    EXPECT_FALSE(root().isVisible());
    EXPECT_TRUE(root().getChildren().empty());
    EXPECT_EQ(layer().getDisplayButton(), nullptr);
    EXPECT_FALSE(layer().isShown());

    m_harness.tap(engine::Vec2(360, 640));
    EXPECT_EQ(m_taps, 0);
    EXPECT_EQ(m_touchesBelow, 1);

    layer().show();
    EXPECT_EQ(root().getChildrenCount(), 1u);
    m_harness.tap(engine::Vec2(360, 640));
    EXPECT_EQ(m_taps, 1);
}

TEST_F(DeactivateInputLayerTest, ATapHandlerMayHideTheLayer)
{
    // Hides the layer from inside its own tap event, so the rectangle goes away while its touch is
    // still being handled. The first tap is counted and hides the layer; the second finds nothing
    // in its way and reaches the listener below.
    auto hideOnTap = layer().getTapEvent().connect([]() { DeactivateInputLayer::getInstance()->hide(); });
    layer().show();

    m_harness.tap(engine::Vec2(360, 640));
    m_harness.tap(engine::Vec2(360, 640));

    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(m_touchesBelow, 1);
    EXPECT_FALSE(layer().isShown());
    hideOnTap.disconnect();
}

} // namespace
