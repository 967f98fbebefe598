/*
 * Checks the invisible touch areas of the gesture layer: enabling one makes a button, and its
 * release is passed to listeners of a static event as the area's type. The fixture renders the
 * layer's window, adds the default content to it and records each reported type in taps. Tests
 * then enable or disable areas, release the buttons and compare both the children and the recorded
 * types.
 */
#include "hud/GestureEventLayer.h"

#include "HudFixture.h"

#include "gui/Button.h"
#include "hud/LayoutLayerGestureEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::GestureEventLayer;

// The gesture areas on the gesture layer's window, with a listener that records the taps.
class GestureEventLayerTest : public HudFixture {
protected:
    GestureEventLayerTest()
    {
        // The window has to be rendered before addDefault(), since the default content is put into
        // that target.
        jqv::LayoutLayerGestureEvent::getInstance().render(
            addLayerWindow(jqv::HUDLayoutManager::kLayerType_GestureEvent));
        jqv::LayoutLayerGestureEvent::getInstance().addDefault();
        GestureEventLayer::event.addEventListener(
            GestureEventLayer::kEventType_Tap, this,
            [this](GestureEventLayer::EventAreaType type) { taps.push_back(type); });
    }

    ~GestureEventLayerTest() override
    {
        // The event is static and outlives the fixture, so a listener left registered would write
        // to a destroyed vector in a later test.
        GestureEventLayer::event.removeEventListener(this);
        jqv::LayoutLayerGestureEvent::getInstance().terminate();
    }

    static GestureEventLayer& layer() { return *GestureEventLayer::getInstance(); }

    static void release(jqv::gui::Button* pArea)
    {
        // Sends the release straight to the button's handlers, without a touch position or hit
        // test, so it also works on a button that has left the layer.
        pArea->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    std::vector<GestureEventLayer::EventAreaType> taps;
};

TEST_F(GestureEventLayerTest, TheLayerIsTheGestureLayersDefaultContent)
{
    EXPECT_EQ(GestureEventLayer::getInstance()->getParentComponent(),
              jqv::LayoutLayerGestureEvent::getInstance().getTarget());
}

TEST_F(GestureEventLayerTest, EnablingTheCountSkipAreaTwiceMakesOneAreaWhoseTapsReachTheListeners)
{
    layer().enableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    jqv::gui::Button* pArea = layer().getEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    // The second call must keep the existing button: the same pointer and a single child show it,
    // and the single entry in taps shows that the release is not reported twice.
    layer().enableEventArea(GestureEventLayer::kEventAreaType_CountSkip);

    ASSERT_NE(nullptr, pArea);
    EXPECT_EQ(pArea, layer().getEventArea(GestureEventLayer::kEventAreaType_CountSkip));
    EXPECT_EQ(1U, layer().getChildren().size());
    EXPECT_EQ(engine::Size(230.0f, 280.0f), pArea->getContentSize());

    release(pArea);
    EXPECT_EQ(std::vector<GestureEventLayer::EventAreaType>{GestureEventLayer::kEventAreaType_CountSkip},
              taps);
}

TEST_F(GestureEventLayerTest, ADisabledAreaIsGoneAndItsTapsNoLongerReachTheListeners)
{
    layer().enableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    // The extra reference keeps the button alive after the layer drops it; otherwise the release
    // below could touch a freed object.
    const engine::RefPtr<jqv::gui::Button> pArea(
        layer().getEventArea(GestureEventLayer::kEventAreaType_CountSkip));

    layer().disableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    release(pArea.get());

    EXPECT_EQ(nullptr, layer().getEventArea(GestureEventLayer::kEventAreaType_CountSkip));
    EXPECT_TRUE(layer().getChildren().empty());
    EXPECT_TRUE(taps.empty());
}

TEST_F(GestureEventLayerTest, AnUnknownAreaTypeMakesNothingAndLeavingTheSceneDropsEveryArea)
{
    // The cast makes a value the layer has no area for, which must be ignored without adding a
    // child.
    layer().enableEventArea(static_cast<GestureEventLayer::EventAreaType>(5));
    EXPECT_TRUE(layer().getChildren().empty());

    layer().enableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    // The area is left enabled on purpose, so it can only vanish because its layer was taken off
    // the scene.
    jqv::LayoutLayerGestureEvent::getInstance().removeDefault();

    EXPECT_EQ(nullptr, layer().getEventArea(GestureEventLayer::kEventAreaType_CountSkip));
}

} // namespace
