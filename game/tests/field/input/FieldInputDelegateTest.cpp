/*
 * Feeds simulated touches through a headless field and checks what the input delegate makes of
 * them: a tap, a pan or a zoom of the camera. The fixture puts a manipulator between delegate and
 * camera, and its interceptor counts taps, so a gesture can be told from a tap by a counter that
 * stays put. Zoom and camera behaviour are read back from that same manipulator. The last test
 * leaves touches out and steps the camera's approach by hand.
 */
#include "../FieldFixture.h"

#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "game/testing/field/GridTerrain.h"
#include "gui/Screen.h"

#include <gtest/gtest.h>

namespace {

using jqv::Camera;
using jqv::field::FieldInputDelegate;
using jqv::field::FieldManipulator;

// Pixels of the headless view for a length on its screen.
float pixels(float millimetres)
{
    // The divisor is the millimetres covered by one pixel, so the thresholds below hold at
    // whatever density the headless screen reports.
    return millimetres / jqv::gui::Screen::convertPixelToMilliMeter(1.0f);
}

class FieldInputDelegateTest : public fieldtest::FieldFixture {
protected:
    FieldInputDelegateTest()
    {
        showTerrain(testkit::makeFlatTerrain(8, 8));
        m_pManipulator = field().createManipulator();
        m_pManipulator->setTapInterceptor([this](const engine::Touch&) {
            ++m_taps;
            return true;
        });
        // The delegate is handed a bare pointer, while m_pManipulator keeps the reference for the
        // length of the test.
        input().setManipulator(m_pManipulator.get());
        input().setEnable(true);
    }

    static FieldInputDelegate& input() { return *field().inputDelegate(); }
    float zoom() const { return m_pManipulator->getCameraZoomMagnification(); }

    const engine::Vec2 m_centre{360.0f, 640.0f};
    engine::RefPtr<FieldManipulator> m_pManipulator;
    int m_taps = 0;
};

TEST_F(FieldInputDelegateTest, ATouchThatStraysTwoMillimetresIsATapAndOneThatStraysFourADrag)
{
    m_harness.drag(m_centre, m_centre + engine::Vec2(pixels(2.0f), 0.0f), 2);
    EXPECT_EQ(m_taps, 1);
    const engine::Vec2 viewPoint = field().getCamera()->getViewPoint();
    m_harness.drag(m_centre, m_centre + engine::Vec2(pixels(4.0f), 0.0f), 2);
    EXPECT_EQ(m_taps, 1);
    EXPECT_NE(field().getCamera()->getViewPoint(), viewPoint);
    EXPECT_EQ(input().trackedTouchCount(), 0u);
}

TEST_F(FieldInputDelegateTest, APinchZoomsAtMostATenthAnEventAndStaysWithinHalfAndThreeTimes)
{
    // Four events leave three steps of at most 0.1, and the steps add: 1.0 + 3 * 0.1 = 1.3, where
    // compounding would give 1.331.
    m_harness.pinch(m_centre, 300.0f, 900.0f, 4);
    // The first event of two fresh fingers only takes the reference.
    EXPECT_FLOAT_EQ(zoom(), 1.3f);
    // Ten more pinches of three steps could reach 4.3, so the limit of 3.0 must stop them on the
    // way.
    for (int i = 0; i < 10; ++i) {
        m_harness.pinch(m_centre, 300.0f, 900.0f, 4);
        EXPECT_LE(zoom(), FieldInputDelegate::kMaximumZoom);
    }
    EXPECT_FLOAT_EQ(zoom(), 3.0f);
    EXPECT_FLOAT_EQ(field().getCamera()->getZoom(), 3.0f);
    // Going from 3.0 down to 0.5 takes at least 25 steps of a tenth; thirty pinches leave ample
    // room to run into the lower limit.
    for (int i = 0; i < 30; ++i) {
        m_harness.pinch(m_centre, 900.0f, 300.0f, 4);
        EXPECT_GE(zoom(), FieldInputDelegate::kMinimumZoom);
    }
    EXPECT_FLOAT_EQ(zoom(), 0.5f);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(FieldInputDelegateTest, FingersCloserThanFifteenMillimetresPinchWithoutZooming)
{
    // The distance almost triples but ends at 14 mm, still under the threshold, so the zoom keeps
    // its starting value.
    m_harness.pinch(m_centre, pixels(5.0f), pixels(14.0f), 4);
    EXPECT_FLOAT_EQ(zoom(), 1.0f);
}

TEST_F(FieldInputDelegateTest, AFingerHeldStillHalfASecondThenDraggedUpZoomsAndAtOncePans)
{
    m_harness.touchDown(0, m_centre);
    // The hold has to outlast half a second before the first move, or the same movement pans.
    m_harness.runFor(0.55);
    m_harness.touchMove(0, m_centre + engine::Vec2(0.0f, 50.0f));
    m_harness.step();
    EXPECT_FLOAT_EQ(zoom(), 1.1f);
    // These ten pixels add 0.04, while the fifty before them added just 0.1, the most one event
    // may give.
    m_harness.touchMove(0, m_centre + engine::Vec2(0.0f, 60.0f));
    m_harness.step();
    EXPECT_FLOAT_EQ(zoom(), 1.14f);
    m_harness.touchUp(0, m_centre + engine::Vec2(0.0f, 60.0f));
    m_harness.step();

    // Following is set first so that the free behaviour checked at the end can be credited to the
    // drag.
    m_pManipulator->changeCameraBehavior(Camera::kCameraBehavior_Follow);
    m_harness.drag(m_centre, m_centre + engine::Vec2(0.0f, 50.0f), 2);
    EXPECT_FLOAT_EQ(zoom(), 1.14f);
    EXPECT_EQ(m_pManipulator->getCameraBehavior(), Camera::kCameraBehavior_Free);
}

TEST_F(FieldInputDelegateTest, ADisabledDelegateForgetsItsTouchesAndHearsNothing)
{
    m_harness.touchDown(0, m_centre);
    m_harness.step();
    EXPECT_EQ(input().trackedTouchCount(), 1u);
    // The finger is still down here, so its later release must not be completed into a tap.
    input().setEnable(false);
    EXPECT_EQ(input().trackedTouchCount(), 0u);
    m_harness.touchUp(0, m_centre);
    m_harness.step();
    m_harness.tap(m_centre);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(FieldInputDelegateTest, TheApproachBlendsInTenthsThenSwitchesToFollowingInTheEleventhFrame)
{
    m_updateField = false;
    m_pManipulator->changeCameraBehavior(Camera::kCameraBehavior_Approach);
    // The tenth step stops at 0.98 instead of 1.0, which keeps the approach going for one more
    // call; the eleventh sets the blend to 1.0 and changes the behaviour.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.98f};
    for (const float blend : expected) {
        m_pManipulator->updateCamera(engine::Vec2(100.0f, 0.0f), 1.0f / 60.0f);
        EXPECT_NEAR(m_pManipulator->getBlend(), blend, 1e-5f);
        EXPECT_EQ(m_pManipulator->getCameraBehavior(), Camera::kCameraBehavior_Approach);
    }
    m_pManipulator->updateCamera(engine::Vec2(100.0f, 0.0f), 1.0f / 60.0f);
    EXPECT_EQ(m_pManipulator->getCameraBehavior(), Camera::kCameraBehavior_Follow);
    EXPECT_FLOAT_EQ(m_pManipulator->getBlend(), 1.0f);
}

} // namespace
