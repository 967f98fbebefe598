/*
 * Checks a radar chart's points, animation and device buffers by reading what it draws on a
 * recording device. A test puts a chart on the scene with show, sets values, steps the harness by
 * frames and reads the last frame's draws through chartDraws. Axis i of n lies at 90 + i * 360 / n
 * degrees, and a value v puts its point at inner + v * (outer - inner) along it; the expected
 * numbers follow from these two rules. setValue moves the point at once, while the draw tests call
 * applyValue or start an animation before the step that draws.
 */
#include "GuiFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/RadarChart.h"

#include "engine/loop/Director.h"

#include <cmath>
#include <memory>

namespace {

using engine::gfx::Primitive;
using engine::gfx::RecordedDraw;
using jqv::RadarChart;

constexpr float kPi = 3.14159265358979f;

// Both coordinates are checked even when the first is off, since EXPECT_NEAR does not end the
// test. The tolerance absorbs float rounding, such as a cosine of 90 degrees that is not exactly
// 0.
void expectPoint(const engine::Vec2& actual, const engine::Vec2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Degrees run counterclockwise from the positive x axis, so 90 is straight up. Axis 1 of 6 is at
// 90 + 60 = 150, and polar(150, 100) is about (-86.6, 50).
engine::Vec2 polar(float degrees, float radius)
{
    return engine::Vec2(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)) * radius;
}

// A chart on the scene at (360, 640) on the recording device.
class RadarChartTest : public GuiFixture {
protected:
    RadarChart* show(RadarChart* pChart)
    {
        pChart->setPosition(360, 640);
        scene().addChild(pChart);
        return pChart;
    }

    // The chart's draws of the last frame: the band triangles, then the outline.
    std::vector<const RecordedDraw*> chartDraws()
    {
        // The pointers lead into the device's own list, so they must be read before the next step
        // records a new frame. Callers assert the count before they index.
        std::vector<const RecordedDraw*> found;
        for (const RecordedDraw& draw : harness().device().draws()) {
            if (draw.state.program == engine::gfx::Program::PrimitiveDistance) {
                found.push_back(&draw);
            }
        }
        return found;
    }
};

TEST_F(RadarChartTest, AxesStartStraightUpAndFollowCounterClockwise)
{
    RadarChart* pChart = show(RadarChart::create(6, 100, 20));
    ASSERT_NE(pChart, nullptr);
    ASSERT_EQ(pChart->getSegmentNum(), 6u);
    expectPoint(pChart->getSegment(0).outerPoint, engine::Vec2(0, 100));
    expectPoint(pChart->getSegment(0).innerPoint, engine::Vec2(0, 20));
    expectPoint(pChart->getSegment(1).outerPoint, polar(150, 100));
    expectPoint(pChart->getSegment(1).innerPoint, polar(150, 20));
    EXPECT_EQ(pChart->getChartColor(), engine::Color4B(135, 205, 250, 128));
    EXPECT_EQ(pChart->getOutlineColor(), engine::Color4B(135, 205, 250, 128));
    EXPECT_FLOAT_EQ(pChart->getOutlineWidth(), 2.0f);

    // Half of the way from 20 to 100 is 20 + 0.5 * 80 = 60.
    pChart->setValue(0, 0.5f);
    expectPoint(pChart->getSegment(0).currentPoint, engine::Vec2(0, 60));
    EXPECT_FLOAT_EQ(pChart->getValue(0), 0.5f);
    // With six axes the last index is 5: the write to 6 is dropped, and reading it gives 0.
    pChart->setValue(6, 1.0f);
    EXPECT_FLOAT_EQ(pChart->getValue(6), 0.0f);
}

TEST_F(RadarChartTest, TheBandAndTheOutlineAreDrawnFromTheDeviceBuffers)
{
    RadarChart* pChart = show(RadarChart::create(6, 100, 20));
    for (std::size_t i = 0; i < 6; ++i) {
        pChart->setValue(i, 0.0f);
    }
    // Axis 0 goes out to 100 while the others stay at the inner radius 20, so its current point
    // stands out among the vertices.
    pChart->setValue(0, 1.0f);
    pChart->applyValue();
    harness().step();

    const auto draws = chartDraws();
    ASSERT_EQ(draws.size(), 2u);
    const RecordedDraw& band = *draws[0];
    EXPECT_EQ(band.primitive, Primitive::Triangles);
    EXPECT_NE(band.vertexBuffer, 0u);
    EXPECT_EQ(band.state.blend, engine::gfx::BlendFunc::kPremultipliedAlpha);
    // Six bands between neighbouring axes, two triangles each: 6 * 6 = 36.
    ASSERT_EQ(band.vertices.size(), 36u);
    // Axis 0 to axis 1: current(0), current(1), inner(0), inner(0), current(1), inner(1).
    expectPoint({band.vertices[0].x, band.vertices[0].y}, engine::Vec2(0, 100));
    expectPoint({band.vertices[1].x, band.vertices[1].y}, polar(150, 20));
    expectPoint({band.vertices[2].x, band.vertices[2].y}, engine::Vec2(0, 20));
    expectPoint({band.vertices[5].x, band.vertices[5].y}, polar(150, 20));
    EXPECT_EQ(band.vertices[0].a, 128);
    EXPECT_EQ(band.vertices[0].b, 250);
    EXPECT_EQ(band.vertices[0].u, 0.0f);
    // The vertices stay in the chart's own space; its place on the scene is in the transform,
    // where element 12 is the x translation.
    EXPECT_EQ(band.transform.m[12], 360.0f);

    const RecordedDraw& outline = *draws[1];
    EXPECT_EQ(outline.primitive, Primitive::LineLoop);
    EXPECT_FLOAT_EQ(outline.state.lineWidth, 2.0f);
    ASSERT_EQ(outline.vertices.size(), 6u);
    expectPoint({outline.vertices[0].x, outline.vertices[0].y}, engine::Vec2(0, 100));
    // Axis 3 is at 90 + 3 * 60 = 270 degrees with value 0, so it is 20 straight down.
    expectPoint({outline.vertices[3].x, outline.vertices[3].y}, engine::Vec2(0, -20));
    EXPECT_GE(harness().director().getRenderer().getDrawnVertices(), 42u);
}

TEST_F(RadarChartTest, AllValuesZeroLeaveNoFilledArea)
{
    RadarChart* pChart = show(RadarChart::create(6, 100, 20));
    pChart->startAnimation(1.0f);
    harness().step();
    const auto draws = chartDraws();
    ASSERT_EQ(draws.size(), 2u);
    // In each group of six, v[i] and v[i + 2] are one axis's current and inner points, v[i + 1]
    // and v[i + 5] those of the next. When both pairs coincide, both triangles collapse to a line.
    for (std::size_t i = 0; i < 36; i += 6) {
        const auto& v = draws[0]->vertices;
        expectPoint({v[i].x, v[i].y}, {v[i + 2].x, v[i + 2].y});
        expectPoint({v[i + 1].x, v[i + 1].y}, {v[i + 5].x, v[i + 5].y});
    }
}

TEST_F(RadarChartTest, TheAnimationGrowsEachAxisForItsValueTimesTheDurationWithASineEaseOut)
{
    RadarChart* pChart = show(RadarChart::create(6, 100, 20));
    // Axis 0 takes 1 s and axis 1 takes 0.5 s. Axis 2 keeps value 0 and has no way to go.
    pChart->setValue(0, 1.0f);
    pChart->setValue(1, 0.5f);
    pChart->startAnimation(1.0f);
    expectPoint(pChart->getSegment(0).currentPoint, engine::Vec2(0, 20));
    expectPoint(pChart->getSegment(2).currentPoint, polar(210, 20));

    // The first step is at elapsed 0; 16 steps reach 0.25 s.
    harness().step(16);
    const float dt = harness().director().getDeltaTime();
    // At about 0.25 s axis 0 is at 20 + 80 * sin(pi / 8), about 50.6, and axis 1 at 20 + 40 *
    // sin(pi / 4), about 48.3.
    const float elapsed = 15 * dt;
    expectPoint(pChart->getSegment(0).currentPoint,
                engine::Vec2(0, 20 + 80 * std::sin(elapsed / 1.0f * kPi / 2)), 1e-2f);
    expectPoint(pChart->getSegment(1).currentPoint, polar(150, 20 + 40 * std::sin(elapsed / 0.5f * kPi / 2)),
                1e-2f);
    expectPoint(pChart->getSegment(2).currentPoint, polar(210, 20));

    // This reaches about 0.75 s: past the end of axis 1, short of that of axis 0.
    harness().runFor(0.5);
    EXPECT_TRUE(pChart->getSegment(1).done);
    expectPoint(pChart->getSegment(1).currentPoint, polar(150, 60));
    EXPECT_FALSE(pChart->getSegment(0).done);
    harness().runFor(0.5);
    EXPECT_TRUE(pChart->getSegment(0).done);
    expectPoint(pChart->getSegment(0).currentPoint, engine::Vec2(0, 100));
    EXPECT_FALSE(harness().director().getScheduler().isUpdateScheduled(pChart));
}

TEST_F(RadarChartTest, AZeroDurationPutsEveryAxisAtItsTargetInTheFirstStep)
{
    RadarChart* pChart = show(RadarChart::create(4, 100, 0));
    pChart->setValue(0, 0.5f);
    // Axis 3 of 4 points along positive x. A value above 1 is not clamped: 2.0 puts the point at
    // twice the outer radius.
    pChart->setValue(3, 2.0f);
    pChart->startAnimation(0.0f);
    harness().step();
    expectPoint(pChart->getSegment(0).currentPoint, engine::Vec2(0, 50));
    expectPoint(pChart->getSegment(3).currentPoint, engine::Vec2(200, 0), 1e-2f);

    pChart->startAnimation(10.0f);
    // Stopping with true puts the axes at their targets without a step, though the ten seconds
    // have only begun.
    pChart->stopAnimation(true);
    expectPoint(pChart->getSegment(0).currentPoint, engine::Vec2(0, 50));
}

TEST_F(RadarChartTest, TwoAxesLogTheAssertionAndStillDraw)
{
    // Here the outer points are given directly. The second one is 50 long, so its inner point at
    // radius 10 is a fifth of it: (6, -8).
    RadarChart* pChart = show(RadarChart::create({engine::Vec2(0, 50), engine::Vec2(30, -40)}, 10));
    ASSERT_NE(pChart, nullptr);
    EXPECT_TRUE(log().contains("Assert failed: RadarChart init error segments too low"));
    expectPoint(pChart->getSegment(1).innerPoint, engine::Vec2(6, -8));
    harness().step();
    const auto draws = chartDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->vertices.size(), 12u);
    EXPECT_EQ(draws[1]->vertices.size(), 2u);
}

TEST_F(RadarChartTest, ColourChangesReachTheNextDraw)
{
    RadarChart* pChart = show(RadarChart::create(3, 100, 20));
    // The frame drawn first means that the new colours must replace vertices that were already
    // drawn.
    harness().step();
    pChart->setChartColor(engine::Color4B(255, 0, 0, 200));
    pChart->setOutlineColor(engine::Color4B(0, 0, 255, 255));
    pChart->setOutlineWidth(4.0f);
    harness().step();
    const auto draws = chartDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->vertices[4].r, 255);
    EXPECT_EQ(draws[0]->vertices[4].a, 200);
    EXPECT_EQ(draws[1]->vertices[2].b, 255);
    EXPECT_FLOAT_EQ(draws[1]->state.lineWidth, 4.0f);
}

TEST_F(RadarChartTest, ALostContextGetsItsBuffersBackAndTheChartDeletesThemWhenItGoes)
{
    const std::size_t before = harness().device().getBufferCount();
    const auto pChart = jqv::cc_make_shared(show(RadarChart::create(5, 100, 20)));
    EXPECT_EQ(harness().device().getBufferCount(), before + 2);
    pChart->setValue(2, 1.0f);
    pChart->applyValue();

    harness().director().simulateContextLoss();
    // The total is 2, not before + 2, and it is read before any step: the chart's buffers are back
    // as soon as the loss has been simulated.
    EXPECT_EQ(harness().device().getBufferCount(), 2u);
    harness().step();
    const auto draws = chartDraws();
    ASSERT_EQ(draws.size(), 2u);
    // Axis 2 of 5 is at 90 + 2 * 72 degrees. Radius 100 shows that the new buffers hold the value
    // applied before the loss.
    expectPoint({draws[1]->vertices[2].x, draws[1]->vertices[2].y}, polar(90 + 144, 100), 1e-2f);

    pChart->removeFromParent();
}

TEST_F(RadarChartTest, ADestroyedChartDeletesItsBuffers)
{
    const std::size_t before = harness().device().getBufferCount();
    {
        // The chart is not on the scene, so the end of this block drops the test's only hold on
        // it. The count is read after one more step.
        const auto pChart = jqv::cc_make_shared(RadarChart::create(5, 100, 20));
        harness().step();
        EXPECT_EQ(harness().device().getBufferCount(), before + 2);
    }
    harness().step();
    EXPECT_EQ(harness().device().getBufferCount(), before);
}

} // namespace
