/*
 * Moves a motion streak's head frame by frame and checks three things: which points it leaves and
 * drops, the triangle strip it draws through them, and the finished pixels against a stored
 * picture. Points are taken and aged as the harness steps, so each test sets the position first
 * and steps afterwards. The expected ages are counted in frames and turned into seconds with the
 * harness's frame interval.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/pictures/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::MotionStreak;
using engine::Size;
using engine::Vec2;
using engine::gfx::BlendFunc;

// Across the ribbon: clear at both edges, white in the middle.
engine::Texture* ribbonTexture()
{
    // Four pixels in one row, four bytes each.
    const std::vector<std::uint8_t> pixels = {0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    return engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 4, 1,
                                           Size(4, 1));
}

MotionStreak* streakOf(float fade, float minSegment, float stroke)
{
    return MotionStreak::create(fade, minSegment, stroke, Color3B(255, 255, 255), ribbonTexture());
}

// Without a texture or with a fade time of zero, create returns null, so callers have to check the
// result.
TEST(MotionStreakTest, NeedsATextureAndAFadeTime)
{
    EXPECT_EQ(MotionStreak::create(0.15f, 3, 24, Color3B(255, 255, 255), nullptr), nullptr);
    EXPECT_EQ(MotionStreak::create(0.0f, 3, 24, Color3B(255, 255, 255), ribbonTexture()), nullptr);
    MotionStreak* streak = streakOf(0.15f, 3, 24);
    ASSERT_NE(streak, nullptr);
    EXPECT_FLOAT_EQ(streak->getFadeSeconds(), 0.15f);
    EXPECT_FLOAT_EQ(streak->getMinSegment(), 3.0f);
    EXPECT_FLOAT_EQ(streak->getStroke(), 24.0f);
    EXPECT_EQ(streak->getColor(), Color3B(255, 255, 255));
}

// A point is left behind each frame the head has moved the minimum segment; each fades away.
TEST(MotionStreakTest, TheHeadLeavesAPointEveryMinimumSegmentAndEachGoesAfterTheFade)
{
    engine::testing::Harness harness(Size(64, 64));
    // Seven and a half frames: a point goes in the eighth frame after it was left.
    const auto fade = static_cast<float>(7.5 * harness.frameInterval());
    // Half a frame is added to the fade so that no point's age ever lands right on the limit,
    // where rounding would decide.
    MotionStreak* streak = streakOf(fade, 3, 24);
    harness.scene().addChild(streak);
    struct Step {
        Vec2 head;
        int frames;
        std::vector<Vec2> points;
    };
    const Vec2 a(10, 10), b(13, 10), c(13, 20);
    // The head at 12 has moved only 2 and leaves nothing; at 13 it has moved exactly 3, which is
    // enough. Point a is left in frame 1 and gone by frame 9, b is left in frame 3 and gone by
    // frame 11. In frame 12 the point at c from frame 4 is eight frames old as well, yet the list
    // still holds one at c, where the head rests.
    for (const Step& step : {Step{a, 1, {a}}, Step{Vec2(12, 10), 1, {a}}, Step{b, 1, {a, b}},
                             Step{c, 1, {a, b, c}}, Step{c, 5, {b, c}}, Step{c, 2, {c}}, Step{c, 1, {c}}}) {
        streak->setPosition(step.head);
        harness.step(step.frames);
        EXPECT_EQ(streak->getPoints(), step.points)
            << step.head.x << ", " << step.head.y << " " << step.frames;
    }
    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
}

// One strip of the texture through the points: the newest pair opaque, older ones fading, the
// stroke wide in the node's own units while the points stay where the parent had them.
TEST(MotionStreakTest, DrawsOneFadingStripAsWideAsTheStrokeInItsOwnUnits)
{
    engine::testing::Harness harness(Size(64, 64));
    engine::Node* parent = engine::Node::create();
    parent->setPosition(5, 0);
    harness.scene().addChild(parent);
    MotionStreak* streak = streakOf(0.5f, 1, 24);
    streak->setBlendFunc(BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    streak->setScale(0.5f);
    streak->setOpacity(200);
    parent->addChild(streak);
    // Each stop is 10 from the last, well over the minimum segment of 1, so three steps leave
    // three points.
    for (float x : {10.0f, 20.0f, 30.0f}) {
        streak->setPosition(x, 30);
        harness.step();
    }
    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 1u);
    const engine::gfx::RecordedDraw& strip = draws[0];
    EXPECT_EQ(strip.primitive, engine::gfx::Primitive::TriangleStrip);
    EXPECT_EQ(strip.state.program, engine::gfx::Program::TextureColor);
    EXPECT_EQ(strip.state.texture, streak->getTexture()->getName());
    EXPECT_EQ(strip.state.blend, streak->getBlendFunc());
    // Two vertices for each of the three points, one on either edge of the ribbon.
    ASSERT_EQ(strip.vertices.size(), 6u);
    // Ages in frames, oldest point first, in the order of the strip.
    const float ages[3] = {2.0f, 1.0f, 0.0f};
    for (std::size_t point = 0; point < 3; ++point) {
        const engine::gfx::Vertex& left = strip.vertices[2 * point];
        const engine::gfx::Vertex& right = strip.vertices[2 * point + 1];
        // The parent's offset of 5 moves the points from 10, 20 and 30 to 15, 25 and 35. The
        // streak's own scale does not pull them together.
        const float x = 15.0f + 10.0f * static_cast<float>(point);
        EXPECT_FLOAT_EQ((left.x + right.x) / 2.0f, x) << point;
        // The stroke does follow the streak's scale: 24 * 0.5 = 12.
        EXPECT_FLOAT_EQ(left.y - right.y, 12.0f) << point;
        EXPECT_FLOAT_EQ(left.u, 0.0f);
        EXPECT_FLOAT_EQ(right.u, 1.0f);
        // The texture is stretched once over the whole strip: v is 0, 0.5 and 1 from the oldest
        // point to the newest.
        EXPECT_FLOAT_EQ(left.v, static_cast<float>(point) / 2.0f);
        const float fade = 1.0f - ages[point] * static_cast<float>(harness.frameInterval()) / 0.5f;
        EXPECT_NEAR(left.a, 200.0f * fade, 1.0f) << point;
        // The opacity of 200 lowers alpha only, so the newest point has alpha 200 but red 255. The
        // fade lowers both, and the tolerance of 1 allows for rounding to bytes.
        EXPECT_NEAR(left.r, 255.0f * fade, 1.0f) << "premultiplied: the colour fades too";
    }
}

TEST(MotionStreakTest, DrawnOnTheSoftwareDevice)
{
    engine::testing::Harness harness(Size(32, 32));
    // Switches to real pixels before anything is drawn, since the comparison below needs a picture
    // and not recorded draws.
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    harness.scene().addChild(engine::ColorLayer::create(Color4B(20, 20, 60, 255), 32, 32));
    MotionStreak* streak = MotionStreak::create(0.15f, 3, 8, Color3B(255, 255, 255), ribbonTexture());
    streak->setBlendFunc(BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    harness.scene().addChild(streak);
    // A quarter circle about the bottom-left corner.
    for (int frame = 0; frame <= 8; ++frame) {
        // Nine frames from angle 0 to 8 * pi / 16, a quarter turn: with radius 22 about (4, 4) the
        // head goes from (26, 4) to (4, 26).
        const float angle = static_cast<float>(frame) * 3.14159265f / 16.0f;
        streak->setPosition(4.0f + 22.0f * std::cos(angle), 4.0f + 22.0f * std::sin(angle));
        harness.step();
    }
    // The directory macro must be a string literal, because it is joined to the file name at
    // compile time.
    EXPECT_TRUE(
        engine::testing::matchesGolden(device, testkit::sourcePath(VARDEL_GOLDEN_DIR "/motion_streak.png")));
}

} // namespace
