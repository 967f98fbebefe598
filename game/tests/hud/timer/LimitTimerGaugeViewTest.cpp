/*
 * Tests the clock face view by its geometry first and its draw calls second. A test makes the view
 * with show(), compares its vertex fan with points in the view's own 64 by 64 space and, where
 * drawing matters, steps one frame and reads what the recording device captured. The fan starts
 * with the centre and the top and grows counter-clockwise with the angle. The hands are a separate
 * draw, present at 90 degrees and absent at 0 and 360.
 */
#include "hud/timer/LimitTimerGaugeView.h"

#include "../../gui/PictureFixture.h"

#include "engine/gfx/RecordingDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::LimitTimerGaugeView;

constexpr const char* kFace = "gui/HUD/field_time.png";

struct Point {
    float x;
    float y;
};

std::vector<Point> positions(const std::vector<engine::gfx::Vertex>& vertices)
{
    std::vector<Point> points;
    points.reserve(vertices.size());
    for (const engine::gfx::Vertex& vertex : vertices) {
        points.push_back({vertex.x, vertex.y});
    }
    return points;
}

// The size check comes first and returns from this helper when it fails, so the loop cannot index
// past the shorter list. The caller carries on after such a failure.
void expectPoints(const std::vector<Point>& expected, const std::vector<Point>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(expected[i].x, actual[i].x) << "vertex " << i;
        EXPECT_FLOAT_EQ(expected[i].y, actual[i].y) << "vertex " << i;
    }
}

// A 64 x 64 clock face in the package; the view sits on the running scene.
class LimitTimerGaugeViewTest : public PictureFixture {
protected:
    LimitTimerGaugeViewTest()
    {
        resourcetest::StorageContents package;
        package.file(kFace, png(64, 64, engine::Color4B(200, 100, 50, 255)));
        startWith(package);
    }

    // Null when the view cannot be created, so callers assert on the result. The position of 100,
    // 100 does not show in the vertices, which the tests expect relative to the view.
    LimitTimerGaugeView* show(int angle)
    {
        LimitTimerGaugeView* pView = LimitTimerGaugeView::create(kFace, angle);
        if (pView) {
            pView->setPosition(100.0f, 100.0f);
            scene().addChild(pView);
        }
        return pView;
    }

    // The draws of one frame with the view's texture or none (its hands).
    std::vector<engine::gfx::RecordedDraw> drawsOfFrame()
    {
        harness().step();
        return harness().device().draws();
    }
};

TEST_F(LimitTimerGaugeViewTest, FailsWithoutItsPicture)
{
    EXPECT_EQ(nullptr, LimitTimerGaugeView::create("gui/HUD/missing.png", 360));
}

TEST_F(LimitTimerGaugeViewTest, AtZeroDegreesTheFanHoldsOnlyTheCentreAndTheTopAndDrawsNothing)
{
    LimitTimerGaugeView* pView = show(0);
    ASSERT_NE(nullptr, pView);

    // Two points make no triangle, so nothing is sent to the device.
    expectPoints({{32, 32}, {32, 64}}, positions(pView->getVertices()));
    EXPECT_TRUE(drawsOfFrame().empty());
}

TEST_F(LimitTimerGaugeViewTest, AtNinetyDegreesTheFanReachesTheLeftEdgeAndTheHandsAreDrawn)
{
    LimitTimerGaugeView* pView = show(90);
    ASSERT_NE(nullptr, pView);

    // The centre, the top, the upper-left corner and the middle of the left edge.
    expectPoints({{32, 32}, {32, 64}, {0, 64}, {0, 32}}, positions(pView->getVertices()));
    EXPECT_FLOAT_EQ(0.0f, pView->getHandEnd().x);
    EXPECT_FLOAT_EQ(32.0f, pView->getHandEnd().y);
    // The centre's u is 0.5, and the v of the top, at y 64, is 0: v runs against y.
    EXPECT_FLOAT_EQ(1.0f - 32.0f / 64.0f, pView->getVertices()[0].u);
    EXPECT_FLOAT_EQ(1.0f - 64.0f / 64.0f, pView->getVertices()[1].v);

    const std::vector<engine::gfx::RecordedDraw> draws = drawsOfFrame();
    ASSERT_EQ(2U, draws.size());
    const engine::gfx::RecordedDraw& fan = draws[0];
    EXPECT_EQ(engine::gfx::Program::TextureColor, fan.state.program);
    EXPECT_NE(0U, fan.state.texture);
    EXPECT_EQ(engine::gfx::Primitive::Triangles, fan.primitive);
    // Both triangles start at the centre, vertex 0, so four vertices give two of them.
    EXPECT_EQ((std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}), fan.indices);
    expectPoints(positions(pView->getVertices()), positions(fan.vertices));

    const engine::gfx::RecordedDraw& hands = draws[1];
    EXPECT_EQ(engine::gfx::Program::Color, hands.state.program);
    EXPECT_EQ(engine::gfx::Primitive::Lines, hands.primitive);
    EXPECT_FLOAT_EQ(LimitTimerGaugeView::kLineWidth, hands.state.lineWidth);
    // A line list takes its vertices in pairs: centre to top, then centre to the hand end at 0,
    // 32.
    expectPoints({{32, 32}, {32, 64}, {32, 32}, {0, 32}}, positions(hands.vertices));
    for (const engine::gfx::Vertex& vertex : hands.vertices) {
        EXPECT_EQ(25, vertex.r);
        EXPECT_EQ(25, vertex.g);
        EXPECT_EQ(25, vertex.b);
        EXPECT_EQ(159, vertex.a);
    }
}

TEST_F(LimitTimerGaugeViewTest, AtThreeSixtyDegreesTheFanIsTheWholeSquareWithoutHands)
{
    LimitTimerGaugeView* pView = show(360);
    ASSERT_NE(nullptr, pView);

    // The centre, the top, the four corners counter-clockwise from the upper left, and the top again.
    expectPoints({{32, 32}, {32, 64}, {0, 64}, {0, 0}, {64, 0}, {64, 64}, {32, 64}},
                 positions(pView->getVertices()));

    const std::vector<engine::gfx::RecordedDraw> draws = drawsOfFrame();
    ASSERT_EQ(1U, draws.size());
    EXPECT_EQ(engine::gfx::Primitive::Triangles, draws[0].primitive);
    // The seven vertices count the top twice, since the last triangle needs it again to close the
    // circle.
    EXPECT_EQ(7U, draws[0].vertices.size());
}

TEST_F(LimitTimerGaugeViewTest, TheSameOrANegativeAngleLeavesTheFanUnchanged)
{
    LimitTimerGaugeView* pView = show(90);
    ASSERT_NE(nullptr, pView);
    const std::vector<Point> before = positions(pView->getVertices());

    // Neither call may change the fan, and -1 must not be stored as the angle. The switch to 360
    // afterwards shows that the view still takes a new one.
    pView->setupAngle(90);
    pView->setupAngle(-1);
    EXPECT_EQ(90, pView->getAngle());
    expectPoints(before, positions(pView->getVertices()));

    pView->setupAngle(360);
    EXPECT_EQ(7U, pView->getVertices().size());
}

TEST_F(LimitTimerGaugeViewTest, EveryVertexTakesTheDisplayedColourAndOpacity)
{
    LimitTimerGaugeView* pView = show(360);
    ASSERT_NE(nullptr, pView);
    // With this flag the opacity also scales the colour: 200 * 51 / 255 is 40, 100 gives 20 and 50
    // gives 10, while alpha is 51 itself.
    pView->setOpacityModifyRGB(true);
    pView->setColor(engine::Color3B(200, 100, 50));
    pView->setOpacity(51);

    for (const engine::gfx::Vertex& vertex : pView->getVertices()) {
        EXPECT_EQ(40, vertex.r);
        EXPECT_EQ(20, vertex.g);
        EXPECT_EQ(10, vertex.b);
        EXPECT_EQ(51, vertex.a);
    }
}

} // namespace
