/*
 * Checks how a camera moves a map node: lookAt() sets a goal, and each update() first places the
 * map from the current position and then moves the position towards the goal. The map therefore
 * trails the camera by one frame, which is why some tests step twice. Positions are the negative
 * of the map point in view, so a range given in map points is turned round before it limits the
 * goal. The fixture runs update() from a scheduled callback, while some tests call it directly
 * with a frame time of their own.
 */
#include "../../system/LogCapture.h"

#include "field/camera/Camera.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using jqv::Camera;

// A map node of 720 x 1280 under a rotation node in the running scene; every frame of the manual
// clock runs the camera's update with the frame's time, as the field does.
class CameraTest : public ::testing::Test {
protected:
    CameraTest()
    {
        m_pMap->setContentSize(engine::Size(720.0f, 1280.0f));
        m_pRotation->addChild(m_pMap.get());
        m_harness.scene().addChild(m_pRotation.get());
        m_pCamera = std::make_unique<Camera>(m_pMap.get());
        // The callback reads m_pCamera when it runs, so the camera has to exist before the first
        // frame. It is scheduled on the rotation node, which is already in the scene.
        m_pRotation->schedule([this](float dt) { m_pCamera->update(dt); }, "camera");
    }

    // Runs frames and records the camera position after each.
    std::vector<Vec2> positionsOver(int frames)
    {
        std::vector<Vec2> positions;
        for (int i = 0; i < frames; ++i) {
            m_harness.step();
            // Entry i is the position after frame i + 1, since the step comes before the reading.
            positions.push_back(m_pCamera->getPosition());
        }
        return positions;
    }

    // Declared first, so it is built before the nodes and destroyed after them.
    engine::testing::Harness m_harness;
    engine::RefPtr<engine::Node> m_pRotation{engine::Node::create()};
    engine::RefPtr<engine::Node> m_pMap{engine::Node::create()};
    // The camera is given a raw pointer to the map. Being declared last, it is destroyed before
    // m_pMap lets go of the node.
    std::unique_ptr<Camera> m_pCamera;
};

TEST_F(CameraTest, StartsAtTheOriginWithTheMapCentredInTheView)
{
    EXPECT_EQ(m_pCamera->getCenter(), Vec2(360.0f, 640.0f));
    EXPECT_EQ(m_pCamera->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_pCamera->getZoom(), 1.0f);
    EXPECT_EQ(m_pCamera->getBehavior(), Camera::kCameraBehavior_Free);
    m_harness.step();
    EXPECT_EQ(m_pMap->getPosition(), Vec2(360.0f, 640.0f));
    // The viewport is centred on the negated position: 720 x 1280 around (0, 0) starts at (-360,
    // -640).
    EXPECT_EQ(m_pCamera->getViewport(), Rect(-360.0f, -640.0f, 720.0f, 1280.0f));
}

TEST_F(CameraTest, LookAtWithRateOneReachesTheGoalInOneFrameAndPlacesTheMapTheNext)
{
    // This range turns round into itself, -1000 to 1000 on both axes, so the goal below lies
    // inside it and is not pulled back.
    m_pCamera->setPositionRange(Rect(-1000.0f, -1000.0f, 2000.0f, 2000.0f));
    m_pCamera->lookAt(Vec2(-250.0f, 120.0f), 1.0f);
    m_harness.step();
    EXPECT_EQ(m_pCamera->getPosition(), Vec2(-250.0f, 120.0f));
    // The map is placed at the position of the frame before.
    EXPECT_EQ(m_pMap->getPosition(), Vec2(360.0f, 640.0f));
    m_harness.step();
    // The map stands at the centre plus the position: 360 - 250 = 110 and 640 + 120 = 760.
    EXPECT_EQ(m_pMap->getPosition(), Vec2(110.0f, 760.0f));
}

TEST_F(CameraTest, EasesEightPercentOfTheRemainingWayPerFrameAndSnapsWithinOne)
{
    m_pCamera->setPositionRange(Rect(-1000.0f, -1000.0f, 2000.0f, 2000.0f));
    m_pCamera->lookAt(Vec2(100.0f, 0.0f), Camera::kDefaultInterpolationRate);
    const std::vector<Vec2> positions = positionsOver(60);
    double remaining = 100.0;
    std::size_t frame = 0;
    // Replays the easing by hand: the remaining way goes 100, 92, 84.64, so the camera should be
    // at 8 and then 15.36.
    while (remaining > 1.0) {
        remaining *= 1.0 - 0.08;
        EXPECT_NEAR(positions[frame].x, 100.0 - remaining, 1e-3) << "frame " << frame;
        EXPECT_FLOAT_EQ(positions[frame].y, 0.0f);
        ++frame;
    }
    // 100 x 0.92^n falls to 1 or less after 56 frames; the next frame snaps onto the goal.
    EXPECT_EQ(frame, 56u);
    EXPECT_EQ(positions[frame], Vec2(100.0f, 0.0f));
    EXPECT_EQ(positions.back(), Vec2(100.0f, 0.0f));
}

TEST_F(CameraTest, ALongFrameLandsOnTheGoalInsteadOfOvershooting)
{
    m_pCamera->setPositionRange(Rect(-1000.0f, -1000.0f, 2000.0f, 2000.0f));
    m_pCamera->lookAt(Vec2(100.0f, 50.0f), Camera::kDefaultInterpolationRate);
    // Half a second at once: dt x 0.08 x 60 = 2.4 would carry the camera far past the goal.
    m_pCamera->update(0.5f);
    EXPECT_EQ(m_pCamera->getPosition(), Vec2(100.0f, 50.0f));
    // A second long frame starts on the goal and has to stay there, not swing around it.
    m_pCamera->update(0.5f);
    EXPECT_EQ(m_pCamera->getPosition(), Vec2(100.0f, 50.0f));
}

TEST_F(CameraTest, AGoalLeftOfTheRangeIsPulledBackAFifthAtOnceThenATenthPerFrame)
{
    // Map points 0..1000 wide: camera positions -1000..0.
    m_pCamera->setPositionRange(Rect(0.0f, 0.0f, 1000.0f, 500.0f));
    // The origin is the negated far corner, -(0 + 1000) and -(0 + 500); the size stays the same.
    EXPECT_EQ(m_pCamera->getPositionRange(), Rect(-1000.0f, -500.0f, 1000.0f, 500.0f));
    m_pCamera->setPosition(Vec2(-1100.0f, -250.0f));
    m_pCamera->lookAt(Vec2(-1100.0f, -250.0f), 1.0f);
    // lookAt() takes off a fifth of the excess at once: 100 too far left becomes 80, so -1100
    // becomes -1080. The view point below still holds the point that was asked for.
    EXPECT_FLOAT_EQ(m_pCamera->getGoal().x, -1080.0f);
    EXPECT_EQ(m_pCamera->getViewPoint(), Vec2(-1100.0f, -250.0f));
    double goal = -1080.0;
    for (int frame = 0; frame < 5; ++frame) {
        m_harness.step();
        // Each frame takes off a tenth of what is left: -1080, -1072, -1064.8. With rate 1 the
        // position equals the new goal in the same frame, so the goal is pulled before the camera
        // moves.
        goal += 0.1 * (-1000.0 - goal);
        EXPECT_NEAR(m_pCamera->getGoal().x, goal, 1e-3) << "frame " << frame;
        EXPECT_NEAR(m_pCamera->getPosition().x, goal, 1e-3) << "frame " << frame;
    }
}

TEST_F(CameraTest, AWeakLimitLeavesTheGoalOutsideUntilItIsCleared)
{
    m_pCamera->setPositionRange(Rect(0.0f, 0.0f, 1000.0f, 500.0f));
    m_pCamera->weakLimitOfRange(true);
    m_pCamera->lookAt(Vec2(-1100.0f, 100.0f), 1.0f);
    m_harness.step(3);
    // The fifth taken off by lookAt() still applies, -1100 to -1080 and 100 to 80, but three
    // frames later nothing more has been pulled.
    EXPECT_EQ(m_pCamera->getPosition(), Vec2(-1080.0f, 80.0f));
    m_pCamera->weakLimitOfRange(false);
    // Clearing the weak limit clamps the view point fully, x to -1000 and y to 0.
    EXPECT_EQ(m_pCamera->getViewPoint(), Vec2(-1000.0f, 0.0f));
}

TEST_F(CameraTest, LimitPointToRangeClampsOrPullsByTheFactor)
{
    m_pCamera->setPositionRange(Rect(0.0f, 0.0f, 100.0f, 100.0f));
    struct Case {
        Vec2 point;
        float factor;
        Vec2 expected;
    };
    // Positions run from -100 to 0 on both axes, and each axis is handled by itself. The factor is
    // the share of the excess removed: at 0.1, x = 10 moves to 9 and y = -300, 200 below the
    // limit, moves to -280. A point inside stays put whatever the factor.
    const std::vector<Case> cases = {
        {{-150.0f, 20.0f}, 1.0f, {-100.0f, 0.0f}},  {{-50.0f, -50.0f}, 1.0f, {-50.0f, -50.0f}},
        {{-150.0f, 20.0f}, 0.5f, {-125.0f, 10.0f}}, {{10.0f, -300.0f}, 0.1f, {9.0f, -280.0f}},
        {{-50.0f, -50.0f}, 0.2f, {-50.0f, -50.0f}},
    };
    for (const Case& c : cases) {
        Vec2 point = c.point;
        m_pCamera->limitPointToRange(point, c.factor);
        EXPECT_FLOAT_EQ(point.x, c.expected.x) << c.point.x << "," << c.point.y << " x " << c.factor;
        EXPECT_FLOAT_EQ(point.y, c.expected.y) << c.point.x << "," << c.point.y << " x " << c.factor;
    }
}

TEST_F(CameraTest, AZeroSizedRangeClampsEveryPointToItsOrigin)
{
    m_pCamera->setPositionRange(Rect(40.0f, -30.0f, 0.0f, 0.0f));
    for (const Vec2& point : {Vec2(-500.0f, 500.0f), Vec2(0.0f, 0.0f), Vec2(900.0f, -900.0f)}) {
        Vec2 clamped = point;
        m_pCamera->limitPointToRange(clamped, 1.0f);
        // With no width or height both limits are the negated origin, (-40, 30), so points on
        // either side land there.
        EXPECT_EQ(clamped, Vec2(-40.0f, 30.0f));
    }
}

TEST_F(CameraTest, PlacementRoundsHalfAwayFromZero)
{
    struct Case {
        Vec2 position;
        Vec2 placed;
    };
    // The sum of centre and position is what gets rounded. 360 - 360.5 = -0.5 must give -1, where
    // adding a half and rounding down would give 0. The -0.0 compares equal to 0.
    const std::vector<Case> cases = {
        {{0.5f, -0.5f}, {361.0f, 640.0f}},
        {{-360.5f, -640.5f}, {-1.0f, -1.0f}},
        {{-359.6f, -640.4f}, {0.0f, 0.0f}},
        {{-360.4f, 0.4f}, {-0.0f, 640.0f}},
    };
    for (const Case& c : cases) {
        // Sets the position directly, so a single frame is enough to place the map from it.
        m_pCamera->setPosition(c.position);
        m_pCamera->lookAt(c.position, 1.0f);
        m_pCamera->weakLimitOfRange(true);
        m_harness.step();
        EXPECT_EQ(m_pMap->getPosition(), c.placed) << c.position.x << "," << c.position.y;
    }
}

TEST_F(CameraTest, ZoomScalesTheMapAndTheViewport)
{
    m_pCamera->setPosition(Vec2(-100.0f, -200.0f));
    m_pCamera->zoom(2.0f);
    EXPECT_FLOAT_EQ(m_pMap->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(m_pMap->getScaleY(), 2.0f);
    // Zoom 2 halves the visible size to 360 x 640, still centred on map point (100, 200). This
    // holds before a frame has run.
    EXPECT_EQ(m_pCamera->getViewport(), Rect(100.0f - 180.0f, 200.0f - 320.0f, 360.0f, 640.0f));
    m_pCamera->weakLimitOfRange(true);
    m_pCamera->lookAt(Vec2(-100.0f, -200.0f), 1.0f);
    m_harness.step();
    // The position is scaled before the centre is added: -100 x 2 + 360 = 160 and -200 x 2 + 640 =
    // 240.
    EXPECT_EQ(m_pMap->getPosition(), Vec2(160.0f, 240.0f));
}

TEST_F(CameraTest, AZoomThatIsNotPositiveIsIgnored)
{
    LogCapture log;
    m_pCamera->zoom(1.5f);
    // Infinity is in the list because it is positive and would pass a plain check for greater than
    // zero.
    for (const float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        m_pCamera->zoom(bad);
        EXPECT_FLOAT_EQ(m_pCamera->getZoom(), 1.5f);
        EXPECT_FLOAT_EQ(m_pMap->getScale(), 1.5f);
    }
    const Rect viewport = m_pCamera->getViewport();
    EXPECT_TRUE(std::isfinite(viewport.size.width));
    // The last good zoom still counts: 720 / 1.5 = 480.
    EXPECT_FLOAT_EQ(viewport.size.width, 480.0f);
    EXPECT_TRUE(log.contains("Camera: ignoring zoom"));
}

TEST_F(CameraTest, RotationTurnsTheMapsParentTheOtherWay)
{
    m_pCamera->setRotation(30.0f);
    EXPECT_FLOAT_EQ(m_pRotation->getRotation(), -30.0f);
    EXPECT_FLOAT_EQ(m_pCamera->getRotation(), 30.0f);
    EXPECT_EQ(m_pCamera->getRotationNode(), m_pRotation.get());

    // Without a map there is no parent node to turn, so the angle is dropped and reads back as 0.
    Camera detached(nullptr);
    detached.setRotation(45.0f);
    EXPECT_FLOAT_EQ(detached.getRotation(), 0.0f);
    EXPECT_EQ(detached.getRotationNode(), nullptr);
}

TEST_F(CameraTest, ToLocalAndToWorldConvertThroughTheMapNode)
{
    m_pCamera->setPositionRange(Rect(-1000.0f, -1000.0f, 2000.0f, 2000.0f));
    m_pCamera->lookAt(Vec2(-100.0f, -50.0f), 1.0f);
    // The first frame reaches the position and the second places the map at (260, 590), so the
    // screen point (360, 640) is map point (100, 50).
    m_harness.step(2);
    const Vec2 local = m_pCamera->toLocal(Vec2(360.0f, 640.0f));
    EXPECT_NEAR(local.x, 100.0f, 1e-3);
    EXPECT_NEAR(local.y, 50.0f, 1e-3);
    const Vec2 world = m_pCamera->toWorld(local);
    EXPECT_NEAR(world.x, 360.0f, 1e-3);
    EXPECT_NEAR(world.y, 640.0f, 1e-3);
}

TEST_F(CameraTest, ANewTargetTakesTheCentreFromItsSize)
{
    engine::RefPtr<engine::Node> pOther(engine::Node::create());
    pOther->setContentSize(engine::Size(200.0f, 100.0f));
    m_pCamera->setTargetNode(pOther.get());
    EXPECT_EQ(m_pCamera->getTargetNode(), pOther.get());
    EXPECT_EQ(m_pCamera->getCenter(), Vec2(100.0f, 50.0f));
}

} // namespace
