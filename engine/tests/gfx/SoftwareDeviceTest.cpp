/*
 * Draws small shapes with a device that rasterises into memory and compares single pixels with
 * values worked out by hand. Vertices pass through a transform and the projection, the current
 * program gives a colour, and the scissor, depth test and blending decide what reaches the screen
 * or a texture set as render target. Row 0 is the bottom row in both, whereas a written PNG starts
 * with the top row. State set on the device holds for the draws that follow, so tests set it
 * before each draw that depends on it.
 */
#include "engine/gfx/SoftwareDevice.h"
#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using engine::Color4B;
using engine::Mat4;
using engine::Rect;
using engine::gfx::BlendEquation;
using engine::gfx::BlendFactor;
using engine::gfx::BlendFunc;
using engine::gfx::Primitive;
using engine::gfx::Program;
using engine::gfx::SoftwareDevice;
using engine::gfx::Vertex;

// Puts the position first and the colour before z, so that flat, untextured shapes can leave out
// the depth and texture coordinates.
Vertex at(float x, float y, Color4B color, float z = 0.0f, float u = 0.0f, float v = 0.0f)
{
    return Vertex{x, y, z, color.r, color.g, color.b, color.a, u, v};
}

// Two triangles over the rectangle, the second sharing the diagonal.
void fillRect(SoftwareDevice& device, const Rect& rect, Color4B color, float z = 0.0f,
              const Mat4& transform = Mat4())
{
    // The corners run bottom left, bottom right, top left, top right. v is 1 at the bottom and 0
    // at the top, so texture row 0 appears along the upper edge.
    const Vertex quad[4] = {at(rect.getMinX(), rect.getMinY(), color, z, 0, 1),
                            at(rect.getMaxX(), rect.getMinY(), color, z, 1, 1),
                            at(rect.getMinX(), rect.getMaxY(), color, z, 0, 0),
                            at(rect.getMaxX(), rect.getMaxY(), color, z, 1, 0)};
    const std::uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    device.drawIndexed(Primitive::Triangles, quad, 4, indices, 6, transform);
}

// Counts exact matches over the whole screen, which also catches pixels drawn outside the expected
// area or blended a second time.
int countPixels(const SoftwareDevice& device, Color4B color)
{
    int count = 0;
    for (int y = 0; y < device.getScreenHeight(); ++y) {
        for (int x = 0; x < device.getScreenWidth(); ++x) {
            count += device.screenPixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

class SoftwareDeviceTest : public ::testing::Test {
protected:
    // Each test starts from a cleared frame with plain vertex colours and straight alpha blending.
    // Opaque colours then replace what lies below them, and half-transparent ones show how often a
    // pixel was covered.
    SoftwareDeviceTest()
    {
        device.beginFrame();
        device.setProgram(Program::Color);
        device.setBlendFunc(BlendFunc::kStraightAlpha);
    }

    SoftwareDevice device{16, 16};
};

TEST_F(SoftwareDeviceTest, FramesStartBlackAndAQuadCoversThePixelsWhoseCentresItHoldsOnce)
{
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(0, 0, 0, 255));
    fillRect(device, Rect(2, 3, 5, 4), Color4B(255, 255, 255, 128));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128. The alpha is blended the same
    // way: 128 * 0.502 + 255 * 0.498 is about 191. A pixel covered by both triangles would be
    // brighter and drop out of the count of 5 * 4 = 20.
    const Color4B half(128, 128, 128, 191);
    EXPECT_EQ(countPixels(device, half), 20);
    EXPECT_EQ(device.screenPixel(2, 3), half);
    EXPECT_EQ(device.screenPixel(6, 6), half);
    // The rectangle ends at x = 7 and y = 7. The centre of column 7 is at 7.5, outside it, while
    // that of column 6, at 6.5, is inside.
    EXPECT_EQ(device.screenPixel(7, 6), Color4B(0, 0, 0, 255));
    EXPECT_EQ(device.screenPixel(2, 7), Color4B(0, 0, 0, 255));
    device.beginFrame();
    EXPECT_EQ(countPixels(device, Color4B(0, 0, 0, 255)), 256);
}

TEST(SoftwareDeviceSeamTest, ScaledQuadsLeaveNoPixelOfTheirDiagonalUncoveredOrCoveredTwice)
{
    // A menu page of the design size, scaled into screens of several sizes: the two triangles share
    // the diagonal, which passes through pixel centres at whatever scale.
    const float scales[] = {692.0f / 720.0f, 0.9f, 0.75f, 1.0f / 3.0f};
    for (const float scale : scales) {
        SoftwareDevice device(720, 1280);
        device.beginFrame();
        device.setProgram(Program::Color);
        device.setBlendFunc(BlendFunc::kStraightAlpha);
        // The page is scaled first and then moved. At the first scale it is 692 wide and spans x
        // 14 to 706, so it stays within the screen.
        const Mat4 transform = Mat4::translation(14.0f, 100.0f) * Mat4::scaling(scale, scale);
        fillRect(device, Rect(0, 0, 720, 1104), Color4B(255, 255, 255, 128), 0.0f, transform);
        const float right = 14.0f + 720.0f * scale;
        const float top = 100.0f + 1104.0f * scale;
        int uncovered = 0;
        int twice = 0;
        for (int y = 0; y < device.getScreenHeight(); ++y) {
            for (int x = 0; x < device.getScreenWidth(); ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                // The strict comparisons leave out centres that lie exactly on an outer edge, so
                // the test makes no demand about who owns those.
                const bool inside = cx > 14.0f && cx < right && cy > 100.0f && cy < top;
                const Color4B pixel = device.screenPixel(x, y);
                uncovered += inside && pixel == Color4B(0, 0, 0, 255) ? 1 : 0;
                // One covering gives a red of 128 and a second one raises it to about 191, so
                // anything above 128 was drawn twice.
                twice += pixel.r > 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(uncovered, 0) << "scale " << scale;
        EXPECT_EQ(twice, 0) << "scale " << scale;
    }
}

TEST_F(SoftwareDeviceTest, BlendFunctionsAndEquationsCombineSourceAndDestination)
{
    struct Case {
        BlendFunc blend;
        BlendEquation equation;
        Color4B expected;
    };
    const Color4B below(200, 100, 50, 255);
    const Color4B source(100, 100, 100, 128);
    // Source alpha 128 is about 0.502. Straight alpha gives a red of 100 * 0.502 + 200 * 0.498 =
    // 150, additive 50 + 200 = 250, and premultiplied 100 + 99.6, about 200. ReverseSubtract takes
    // the source from the destination and Subtract the reverse, both stopping at 0: blue is 50 -
    // 100, so 0, in the first and 100 - 50 = 50 in the second. DstColor multiplies the two: 100 *
    // 200 / 255 is about 78.
    const Case cases[] = {
        {BlendFunc::kStraightAlpha, BlendEquation::Add, Color4B(150, 100, 75, 191)},
        {BlendFunc::kAdditive, BlendEquation::Add, Color4B(250, 150, 100, 255)},
        {BlendFunc::kPremultipliedAlpha, BlendEquation::Add, Color4B(200, 150, 125, 255)},
        {BlendFunc::kDisabled, BlendEquation::Add, source},
        {{BlendFactor::One, BlendFactor::One}, BlendEquation::ReverseSubtract, Color4B(100, 0, 0, 127)},
        {{BlendFactor::One, BlendFactor::One}, BlendEquation::Subtract, Color4B(0, 0, 50, 0)},
        {{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, BlendEquation::Add, Color4B(100, 50, 25, 127)},
        {{BlendFactor::DstColor, BlendFactor::Zero}, BlendEquation::Add, Color4B(78, 39, 20, 128)},
    };
    for (const Case& c : cases) {
        // The lower colour has to be stored unchanged, so the previous case's blend function and
        // equation are put back before it is drawn.
        device.setBlendFunc(BlendFunc::kDisabled);
        device.setBlendEquation(BlendEquation::Add);
        fillRect(device, Rect(0, 0, 1, 1), below);
        device.setBlendFunc(c.blend);
        device.setBlendEquation(c.equation);
        fillRect(device, Rect(0, 0, 1, 1), source);
        const Color4B result = device.screenPixel(0, 0);
        // A difference of 1 is allowed because the exact results are fractions, such as 99.6, that
        // may be rounded either way.
        EXPECT_NEAR(result.r, c.expected.r, 1)
            << static_cast<int>(c.blend.src) << "," << static_cast<int>(c.blend.dst);
        EXPECT_NEAR(result.g, c.expected.g, 1);
        EXPECT_NEAR(result.b, c.expected.b, 1);
        EXPECT_NEAR(result.a, c.expected.a, 1);
    }
}

TEST_F(SoftwareDeviceTest, TheScissorClipsDrawsAndClears)
{
    // The scissor rectangle is 4 by 2, so of the full-screen quad only columns 4 to 7 in rows 4
    // and 5 are left, 8 pixels.
    device.setScissor(true, Rect(4, 4, 4, 2));
    fillRect(device, Rect(0, 0, 16, 16), Color4B(255, 0, 0, 255));
    EXPECT_EQ(countPixels(device, Color4B(255, 0, 0, 255)), 8);
    EXPECT_EQ(device.screenPixel(4, 4), Color4B(255, 0, 0, 255));
    EXPECT_EQ(device.screenPixel(8, 4), Color4B(0, 0, 0, 255));
    device.setScissor(true, Rect(0, 0, 2, 2));
    device.clear(engine::Color4F(0, 0, 1, 1), 1.0f);
    EXPECT_EQ(countPixels(device, Color4B(0, 0, 255, 255)), 4);
    // With the flag false the rectangle has no effect, and the clear reaches all 16 * 16 = 256
    // pixels.
    device.setScissor(false, Rect(0, 0, 2, 2));
    device.clear(engine::Color4F(0, 1, 0, 1), 1.0f);
    EXPECT_EQ(countPixels(device, Color4B(0, 255, 0, 255)), 256);
}

TEST_F(SoftwareDeviceTest, TheDepthTestKeepsTheNearerAndWritesOnlyWhenAsked)
{
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    // A larger z is nearer. Each part of this test draws in its own four columns, so depth written
    // by one part can't decide the outcome of another.
    device.setDepthTest(true);
    fillRect(device, Rect(0, 0, 4, 4), red, 10.0f);
    fillRect(device, Rect(0, 0, 4, 4), green, 0.0f);
    EXPECT_EQ(device.screenPixel(1, 1), red);
    fillRect(device, Rect(0, 0, 4, 4), green, 10.0f);
    EXPECT_EQ(device.screenPixel(1, 1), green) << "equal depth passes";

    // Blue at z 20 is drawn but leaves no depth. Red at z 0 would fail against a stored 20, so its
    // showing proves that nothing was stored.
    device.setDepthWrite(false);
    fillRect(device, Rect(4, 0, 4, 4), blue, 20.0f);
    fillRect(device, Rect(4, 0, 4, 4), red, 0.0f);
    EXPECT_EQ(device.screenPixel(5, 1), red) << "the nearer quad wrote no depth";

    device.setDepthWrite(true);
    // Depth write is on here, yet it has no effect while the test is off. Red at z 0 again covers
    // the nearer blue.
    device.setDepthTest(false);
    fillRect(device, Rect(8, 0, 4, 4), blue, 20.0f);
    device.setDepthTest(true);
    fillRect(device, Rect(8, 0, 4, 4), red, 0.0f);
    EXPECT_EQ(device.screenPixel(9, 1), red) << "without the test no depth is written";

    fillRect(device, Rect(12, 0, 4, 4), green, 2000.0f);
    EXPECT_EQ(device.screenPixel(13, 1), Color4B(0, 0, 0, 255)) << "nearer than z 1024 is not drawn";
}

TEST_F(SoftwareDeviceTest, ProgramsShadeAsTheirKindsSay)
{
    // The left texel is opaque and coloured, the right one white with alpha 40. On a quad two
    // pixels wide the centres sample u = 0.25 and 0.75, so with the nearest filter each pixel
    // shows one texel.
    const std::uint8_t texels[8] = {200, 100, 10, 255, 255, 255, 255, 40};
    device.uploadTexture(3, {engine::PixelFormat::RGBA8888, 2, 1, texels});
    device.setTextureFilter(3, engine::gfx::TextureFilter::Nearest);
    device.setTexture(3);
    device.setBlendFunc(BlendFunc::kDisabled);

    const Color4B half(255, 255, 255, 128);
    const auto drawLeftAndRight = [&](Program program, Color4B tint) {
        device.setProgram(program);
        fillRect(device, Rect(0, 0, 2, 1), tint);
    };
    drawLeftAndRight(Program::TextureColor, half);
    // The sample is multiplied by the vertex colour: white keeps 200, 100, 10, and the alpha
    // becomes 255 * 128 / 255 = 128.
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(200, 100, 10, 128));
    drawLeftAndRight(Program::TextureGrey, Color4B(255, 255, 255, 255));
    // The grey is weighted, since a plain average of 200, 100 and 10 would be 103. Weights of
    // 0.299, 0.587 and 0.114 give 59.8 + 58.7 + 1.1, which rounds to 120.
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(120, 120, 120, 255));

    device.setBlendFunc(BlendFunc::kStraightAlpha);
    // Black is put back first, because a discarded pixel keeps what was there and would otherwise
    // show the previous draw.
    device.clear(engine::Color4F(0, 0, 0, 1), 1.0f);
    // The right texel's alpha, 40 / 255 or about 0.16, lies below this threshold, and the left
    // one's alpha of 1 lies above it.
    device.setAlphaThreshold(0.2f);
    drawLeftAndRight(Program::TextureAlphaDiscard, half);
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(200, 100, 10, 255)) << "the sample alone, colour unused";
    EXPECT_EQ(device.screenPixel(1, 0), Color4B(0, 0, 0, 255)) << "alpha 40 / 255 is discarded";

    device.setBlendFunc(BlendFunc::kPremultipliedAlpha);
    device.setProgram(Program::PrimitiveDistance);
    // Texture coordinates of 0 at all corners make the distance 0 throughout. The expected 128
    // shows that the program multiplies the colour by its alpha itself, as this blend function
    // takes the source colour unscaled: 255 * 0.502 + 0.
    const Vertex near[3] = {at(0, 4, half, 0, 0, 0), at(4, 4, half, 0, 0, 0), at(0, 8, half, 0, 0, 0)};
    device.drawArrays(Primitive::Triangles, near, 3, Mat4());
    EXPECT_EQ(device.screenPixel(1, 5), Color4B(128, 128, 128, 255));
    const Vertex far[3] = {at(8, 4, half, 0, 2, 0), at(12, 4, half, 0, 2, 0), at(8, 8, half, 0, 2, 0)};
    device.drawArrays(Primitive::Triangles, far, 3, Mat4());
    EXPECT_EQ(device.screenPixel(9, 5), Color4B(0, 0, 0, 255)) << "a distance beyond 1 draws nothing";

    device.setTexture(77);
    // With blending off, the black of the missing texture replaces the earlier colour at this
    // pixel. A draw that was skipped would leave that colour standing.
    device.setBlendFunc(BlendFunc::kDisabled);
    drawLeftAndRight(Program::TextureColor, Color4B(255, 255, 255, 255));
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(0, 0, 0, 255)) << "an unknown texture samples opaque black";
}

TEST_F(SoftwareDeviceTest, TheTransformAndProjectionPlaceTheVerticesAndNoMvpSkipsTheTransform)
{
    device.setProjection(Mat4::translation(4, 0));
    const Color4B white(255, 255, 255, 255);
    const Vertex triangle[3] = {at(0, 0, white), at(2, 0, white), at(0, 2, white)};
    // The transform moves the triangle up by 8 and the projection right by 4, so its lower left
    // corner lands at (4, 8).
    device.drawArrays(Primitive::Triangles, triangle, 3, Mat4::translation(0, 8));
    EXPECT_EQ(device.screenPixel(4, 8), white);
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(0, 0, 0, 255));

    device.setProgram(Program::TextureColorNoMvp);
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    device.uploadTexture(1, {engine::PixelFormat::RGBA8888, 1, 1, texel});
    device.setTexture(1);
    device.drawArrays(Primitive::Triangles, triangle, 3, Mat4::translation(0, 8));
    // Without the transform the corner stays in row 0, but the projection still moves it to column
    // 4.
    EXPECT_EQ(device.screenPixel(4, 0), white);
}

TEST_F(SoftwareDeviceTest, LinesAreAsWideAsTheLineWidthAndLoopsClose)
{
    const Color4B white(255, 255, 255, 255);
    device.setLineWidth(2.0f);
    // A line of width 2 along y = 8 reaches from 7 to 9 and so fills rows 7 and 8. From x = 2 to
    // 14 that is 12 * 2 = 24 pixels.
    const Vertex line[2] = {at(2, 8, white), at(14, 8, white)};
    device.drawArrays(Primitive::Lines, line, 2, Mat4());
    EXPECT_EQ(device.screenPixel(5, 7), white);
    EXPECT_EQ(device.screenPixel(5, 8), white);
    EXPECT_EQ(device.screenPixel(5, 9), Color4B(0, 0, 0, 255));
    EXPECT_EQ(countPixels(device, white), 24);

    device.beginFrame();
    device.setLineWidth(1.0f);
    const Vertex loop[3] = {at(1, 1, white), at(12, 1, white), at(1, 12, white)};
    device.drawArrays(Primitive::LineLoop, loop, 3, Mat4());
    // No vertex pair in the list gives this side: it joins the last vertex, (1, 12), to the first,
    // (1, 1). The pixel at (4, 4) lies within the triangle and stays black, because a loop is an
    // outline.
    EXPECT_EQ(device.screenPixel(0, 6), white) << "the closing side";
    EXPECT_EQ(device.screenPixel(6, 1), white);
    EXPECT_EQ(device.screenPixel(4, 4), Color4B(0, 0, 0, 255));
}

TEST_F(SoftwareDeviceTest, EveryUploadFormatBecomesRgba)
{
    struct Case {
        engine::PixelFormat format;
        std::vector<std::uint8_t> bytes;
        Color4B expected;
    };
    // The packed formats are 16-bit words in the machine's byte order. Copying the word keeps that
    // order, where listing the bytes by hand would fix one.
    const auto word = [](unsigned value) {
        const auto w = static_cast<std::uint16_t>(value);
        std::vector<std::uint8_t> bytes(2);
        std::memcpy(bytes.data(), &w, 2);
        return bytes;
    };
    // Short channels are stretched to the full range: 31 of 31 becomes 255, 32 of 63 becomes 130,
    // and 8 of 15 becomes 8 * 17 = 136. RGB5A1 keeps alpha in the lowest bit, so its second word,
    // without that bit, is fully transparent. Formats without alpha become opaque, and A8 has
    // black as its colour.
    const Case cases[] = {
        {engine::PixelFormat::RGBA8888, {1, 2, 3, 4}, Color4B(1, 2, 3, 4)},
        {engine::PixelFormat::RGB888, {1, 2, 3}, Color4B(1, 2, 3, 255)},
        {engine::PixelFormat::RGB565, word(0xF800u | (0x20u << 5u) | 0x1Fu), Color4B(255, 130, 255, 255)},
        {engine::PixelFormat::RGB5A1, word((0x1Fu << 11u) | 1u), Color4B(255, 0, 0, 255)},
        {engine::PixelFormat::RGB5A1, word(0x1Fu << 1u), Color4B(0, 0, 255, 0)},
        {engine::PixelFormat::RGBA4444, word(0xF80Fu), Color4B(255, 136, 0, 255)},
        {engine::PixelFormat::A8, {99}, Color4B(0, 0, 0, 99)},
    };
    for (const Case& c : cases) {
        device.uploadTexture(9, {c.format, 1, 1, c.bytes.data()});
        EXPECT_EQ(device.texturePixel(9, 0, 0), c.expected) << static_cast<int>(c.format);
    }
    device.deleteTexture(9);
    EXPECT_EQ(device.texturePixel(9, 0, 0), Color4B(0, 0, 0, 0));
}

TEST_F(SoftwareDeviceTest, DrawsIntoARenderTargetLandInItsRowsFromTheBottom)
{
    const std::vector<std::uint8_t> transparent(4 * 2 * 4, 0);
    device.uploadTexture(4, {engine::PixelFormat::RGBA8888, 4, 2, transparent.data()});
    device.setRenderTarget(4);
    device.clear(engine::Color4F(0, 0, 1, 1), 1.0f);
    // Only y 0 to 1 is filled, so texture row 0 turns red while row 1 keeps the blue of the clear.
    // The screen must not change while a target is set.
    fillRect(device, Rect(0, 0, 4, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(device.texturePixel(4, 0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(device.texturePixel(4, 0, 1), Color4B(0, 0, 255, 255));
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(0, 0, 0, 255));

    // Target 0 is the screen. The texture can now be sampled to show which way up its rows are.
    device.setRenderTarget(0);
    device.setProgram(Program::TextureColor);
    device.setTexture(4);
    device.setTextureFilter(4, engine::gfx::TextureFilter::Nearest);
    fillRect(device, Rect(0, 0, 4, 2), Color4B(255, 255, 255, 255));
    // The quad's top samples texture row 0, the drawn bottom row.
    EXPECT_EQ(device.screenPixel(0, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(device.screenPixel(0, 0), Color4B(0, 0, 255, 255));
    device.loseContext();
    EXPECT_EQ(device.texturePixel(4, 0, 0), Color4B(0, 0, 0, 0));
}

// A program that looks at a few frames turns the screen off for the others: the screen keeps the
// last picture drawn, while render targets, which later frames sample, are still drawn.
TEST_F(SoftwareDeviceTest, WithTheScreenOffOnlyRenderTargetsAreDrawn)
{
    const Color4B red(255, 0, 0, 255);
    fillRect(device, Rect(0, 0, 16, 16), red);
    const std::vector<std::uint8_t> transparent(4 * 2 * 2, 0);
    device.uploadTexture(4, {engine::PixelFormat::RGBA8888, 2, 2, transparent.data()});

    device.setDrawsScreen(false);
    // With the screen off, even the clear at the start of a frame is left out, so the red picture
    // survives both this call and the green quad.
    device.beginFrame();
    fillRect(device, Rect(0, 0, 16, 16), Color4B(0, 255, 0, 255));
    device.setRenderTarget(4);
    fillRect(device, Rect(0, 0, 2, 2), Color4B(0, 0, 255, 255));
    EXPECT_EQ(countPixels(device, red), 256);
    EXPECT_EQ(device.texturePixel(4, 1, 1), Color4B(0, 0, 255, 255));

    device.setRenderTarget(0);
    device.setDrawsScreen(true);
    // Turning the screen back on takes effect with the next frame, which starts black as usual.
    device.beginFrame();
    EXPECT_EQ(countPixels(device, Color4B(0, 0, 0, 255)), 256);
}

// A darkening draw, as a shadow's, halves the frame's alpha where it lies; the display ignores that
// alpha, so the picture must not turn the darkened black into a see-through grey.
TEST_F(SoftwareDeviceTest, TheWrittenScreenIsOpaqueAsTheDisplayShowsIt)
{
    device.setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    fillRect(device, Rect(0, 0, 16, 8), Color4B(0, 0, 0, 128));
    // Checks the starting point: the frame itself must hold the halved alpha, 255 * (1 - 128 /
    // 255) = 127, or an opaque file would prove nothing.
    ASSERT_NEAR(device.screenPixel(0, 0).a, 127, 1);
    const std::string path = ::testing::TempDir() + "software-device-opaque.png";
    ASSERT_TRUE(device.writeScreenPng(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The bytes are already in memory, so the file is removed before the checks that could end the
    // test early.
    std::remove(path.c_str());
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    ASSERT_TRUE(image.hasAlpha());
    const std::vector<std::uint8_t>& pixels = image.getData();
    // Each pixel takes four bytes, which the hasAlpha() check above makes certain. The message
    // gives the pixel's number, counted from the top left.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        ASSERT_EQ(pixels[i], 0) << i / 4;
        ASSERT_EQ(pixels[i + 3], 255) << i / 4;
    }
}

TEST_F(SoftwareDeviceTest, TheScreenIsWrittenAsAPngWithItsTopRowFirst)
{
    // Row 15 is the top one of 16, so this pixel must come first in the decoded image.
    fillRect(device, Rect(0, 15, 1, 1), Color4B(255, 0, 0, 255));
    const std::string path = ::testing::TempDir() + "software-device-screen.png";
    ASSERT_TRUE(device.writeScreenPng(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 16);
    ASSERT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getData()[0], 255);
    EXPECT_EQ(image.getData()[1], 0);
    // A path that can't be opened is reported by the return value, not by an exception.
    EXPECT_FALSE(device.writeScreenPng("/no/such/folder/screen.png"));
}

} // namespace
