/*
 * These tests draw small scenes on a software device and compare the resulting pixels with stored
 * pictures. A test builds a Harness of a given screen size, switches it to pixels, adds nodes,
 * runs one step and passes the device to matchesGolden. Where it helps, the number of draws or
 * single pixels are checked first, so that a failure says more than that the pictures differ. The
 * last two tests turn to the comparison itself: its tolerance for thumbnails, and where it leaves
 * a rejected frame.
 */
#include "engine/testing/GoldenImage.h"

#include "engine/gfx/PngWriter.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextLabel.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::testing::Harness;

// Flattens the colours to four bytes each, in the r, g, b, a order of RGBA8888. `pixels` lists the
// texture row by row and needs width * height entries, so 16 for a 4 x 4 texture.
engine::Texture* textureOf(int width, int height, const std::vector<Color4B>& pixels)
{
    std::vector<std::uint8_t> bytes;
    for (const Color4B& pixel : pixels) {
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    return engine::Texture::createWithData(bytes.data(), bytes.size(), engine::PixelFormat::RGBA8888, width,
                                           height,
                                           Size(static_cast<float>(width), static_cast<float>(height)));
}

// Nine sprites of one texture around a centre rectangle (in the texture's rows from the top: x, y of
// the centre's top-left corner), stretched so that the whole is `size`; the corners keep their pixels.
engine::Node* nineSlice(engine::Texture* texture, const Rect& centre, const Size& size)
{
    engine::Node* holder = engine::Node::create();
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    // Widths of the left, middle and right columns in texture pixels. A texture 4 wide with a
    // centre at x 1 and width 2 gives 1, 2 and 1.
    const float columns[3] = {centre.getMinX(), centre.size.width, w - centre.getMaxX()};
    const float rows[3] = {h - centre.getMaxY(), centre.size.height, centre.getMinY()}; // from the bottom
    // What is left for the middle once the corners keep their size: a width of 28 with corners of
    // 1 leaves 26. `size` has to exceed the corners' sum, or the middle would get a zero or
    // negative scale.
    const float stretchX = size.width - columns[0] - columns[2];
    const float stretchY = size.height - rows[0] - rows[2];
    float y = 0.0f;
    // The sprites are laid out from the bottom up, but texture rows count from the top. So this
    // starts at the full height and goes down: with a height of 4 the bottom row begins at 3, the
    // middle at 1 and the top at 0.
    float textureY = h;
    for (int row = 0; row < 3; ++row) {
        textureY -= rows[row];
        float x = 0.0f;
        float textureX = 0.0f;
        for (int column = 0; column < 3; ++column) {
            auto* slice = engine::Sprite::createWithTexture(
                texture, Rect(textureX, textureY, columns[column], rows[row]));
            // With the anchor in the corner, a slice is placed and scaled from its lower left, so
            // neighbours meet without a gap or an overlap.
            slice->setAnchorPoint(Vec2(0, 0));
            slice->setPosition(x, y);
            // Only the middle column is stretched across, here by 26 / 2 = 13. The division needs
            // a centre rectangle that is not empty.
            slice->setScaleX(column == 1 ? stretchX / columns[1] : 1.0f);
            slice->setScaleY(row == 1 ? stretchY / rows[1] : 1.0f);
            holder->addChild(slice);
            // `x` advances by the drawn width and `textureX` by the source width; the two differ
            // in the middle column.
            x += column == 1 ? stretchX : columns[column];
            textureX += columns[column];
        }
        y += row == 1 ? stretchY : rows[row];
    }
    return holder;
}

// Clips what its children draw to a box, bringing back the scissor in force before.
class ClipNode : public engine::Node {
public:
    static ClipNode* create(const Rect& box)
    {
        auto* node = new ClipNode(box);
        return engine::finishCreate(node, node->init());
    }

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t flags) override
    {
        // The clip is opened before the children are visited and closed after them, both at the
        // same global order, so that their commands lie between the two. closeClip gets the
        // command that openClip returned, which ties the end of the clip to its start.
        engine::ClipCommand& clip = renderer.openClip(getGlobalZOrder(), m_box);
        Node::visit(renderer, parentTransform, flags);
        renderer.closeClip(getGlobalZOrder(), clip);
    }

private:
    explicit ClipNode(const Rect& box) : m_box(box) {}

    // Handed to the renderer as it stands: this class does not apply the parent transform to it,
    // so moving the node does not shift the box here.
    Rect m_box;
};

TEST(GoldenImageTest, RotatedSpriteWithAlphaOverAColourLayer)
{
    Harness harness(Size(32, 32));
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    harness.scene().addChild(engine::ColorLayer::create(Color4B(0, 0, 160, 255), 32, 32));
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 128), white(255, 255, 255, 255), clear(0, 0, 0, 0);
    // The quarters of the texture are opaque red, half transparent green, opaque white and fully
    // clear, so one picture covers solid, blended and invisible pixels.
    engine::Texture* texture = textureOf(4, 4,
                                         {red, red, green, green, red, red, green, green, white, white, clear,
                                          clear, white, white, clear, clear});
    auto* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(16, 16);
    // The 4 x 4 texture becomes 20 x 20. Its half diagonal is about 14.1, so the turned sprite
    // stays inside the 32 x 32 screen around (16, 16).
    sprite->setScale(5.0f);
    sprite->setRotation(30.0f);
    harness.scene().addChild(sprite);
    harness.step();
    ASSERT_EQ(device.draws().size(), 2u);
    EXPECT_TRUE(engine::testing::matchesGolden(
        device, testkit::sourcePath(VARDEL_GOLDEN_DIR "/sprite_over_layer.png")));
}

TEST(GoldenImageTest, NineSliceKeepsItsCornersAndStretchesItsMiddle)
{
    Harness harness(Size(32, 24));
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    const Color4B c(255, 64, 64, 255), e(64, 200, 64, 255), m(64, 64, 255, 255);
    engine::Texture* texture = textureOf(4, 4, {c, e, e, c, e, m, m, e, e, m, m, e, c, e, e, c});
    // Nearest sampling keeps the colours of neighbouring slices from blending into each other when
    // the slices are stretched.
    texture->setAliasTexParameters();
    engine::Node* panel = nineSlice(texture, Rect(1, 1, 2, 2), Size(28, 20));
    panel->setPosition(2, 2);
    harness.scene().addChild(panel);
    harness.step();
    // The nine sprites share one texture and must be batched into a single draw. Nine quads of two
    // triangles with three corners each make 54 indices.
    ASSERT_EQ(device.draws().size(), 1u);
    EXPECT_EQ(device.draws()[0].indices.size(), 54u);
    EXPECT_TRUE(
        engine::testing::matchesGolden(device, testkit::sourcePath(VARDEL_GOLDEN_DIR "/nine_slice.png")));
}

TEST(GoldenImageTest, ScissoredLabelDrawsOnlyInsideTheClip)
{
    Harness harness(Size(48, 24));
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    harness.scene().addChild(engine::ColorLayer::create(Color4B(40, 40, 40, 255), 48, 24));
    // Lets through columns 10 to 29 at full screen height, so the label can be cut at the left and
    // right only.
    ClipNode* clip = ClipNode::create(Rect(10, 0, 20, 24));
    auto* label = engine::TextLabel::create("AB CD", "", 12);
    label->setTextColor(Color4B(255, 230, 0, 255));
    label->setPosition(24, 12.5f);
    clip->addChild(label);
    harness.scene().addChild(clip);
    harness.step();
    // No scissor was in force before the clip, so none may be left on after the frame.
    EXPECT_FALSE(device.isScissorEnabled());
    EXPECT_TRUE(engine::testing::matchesGolden(
        device, testkit::sourcePath(VARDEL_GOLDEN_DIR "/scissored_label.png")));
}

TEST(GoldenImageTest, TheNearerOfTwoDepthTestedQuadsStaysInFront)
{
    Harness harness(Size(32, 32));
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    harness.director().setDepthTest(true);
    auto* nearer = engine::ColorLayer::create(Color4B(255, 0, 0, 255), 16, 16);
    nearer->setPosition(4, 4);
    // The nearer square is added first and so drawn first. Without the depth test the green one,
    // drawn later, would cover it where they overlap.
    nearer->setPositionZ(10.0f);
    auto* farther = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 16, 16);
    farther->setPosition(12, 12);
    harness.scene().addChild(nearer);
    harness.scene().addChild(farther);
    harness.step();
    // The squares span 4 to 20 and 12 to 28 on both axes. The point (14, 14) lies in both and must
    // be red, while (22, 22) lies in the green one alone.
    EXPECT_EQ(device.screenPixel(14, 14), Color4B(255, 0, 0, 255));
    EXPECT_EQ(device.screenPixel(22, 22), Color4B(0, 255, 0, 255));
    EXPECT_TRUE(
        engine::testing::matchesGolden(device, testkit::sourcePath(VARDEL_GOLDEN_DIR "/depth_quads.png")));
}

// A 40 x 40 screen of grey with a red square, shrunk by 4: a thumbnail of one small change passes,
// a large or a general change does not.
TEST(GoldenImageTest, AThumbnailToleratesSmallChangesAndCatchesLargeOnes)
{
    struct Case {
        const char* name;
        int squareSize;
        std::uint8_t grey;
        bool matches;
    };
    // In blocks of 4 pixels the original square covers 2 x 2 of the 100 blocks. A side of 12
    // covers 9, so 5 blocks change; a side of 28 covers 49, so 45 change. The brighter grey
    // changes the 96 blocks outside the square by 10 levels each.
    const Case cases[] = {
        {"the same", 8, 100, true},
        {"a square one block larger", 12, 100, true},
        {"a square covering half the screen", 28, 100, false},
        {"every pixel brighter by 10", 8, 110, false},
    };
    const testkit::TemporaryDirectory folder("thumbnail-golden");
    const std::string golden = folder.path() + "/thumbnail-golden.png";
    // Builds a harness of its own for each picture, so no node carries over from the one before.
    // The thumbnail is returned by value and outlives the device it was taken from.
    const auto thumbnail = [](int squareSize, std::uint8_t grey) {
        Harness harness(Size(40, 40));
        engine::gfx::SoftwareDevice& device = harness.usePixels();
        harness.scene().addChild(engine::ColorLayer::create(Color4B(grey, grey, grey, 255), 40, 40));
        auto* square = engine::ColorLayer::create(Color4B(255, 0, 0, 255), static_cast<float>(squareSize),
                                                  static_cast<float>(squareSize));
        // Position and sizes are multiples of 4, so a square's edges fall on block borders and no
        // block mixes red with grey.
        square->setPosition(4, 4);
        harness.scene().addChild(square);
        harness.step();
        return engine::testing::thumbnailOf(device, 4);
    };
    const engine::testing::Thumbnail original = thumbnail(8, 100);
    ASSERT_EQ(original.width, 10);
    ASSERT_EQ(original.height, 10);
    // The golden picture is the original thumbnail itself, which makes the first case a comparison
    // of equal pictures.
    ASSERT_TRUE(engine::gfx::PngWriter::write(golden, original.width, original.height, original.pixels));
    engine::testing::ThumbnailTolerance tolerance;
    tolerance.meanDifference = 8.0;
    tolerance.pixelShare = 0.1;
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(
                      engine::testing::matchesGolden(thumbnail(c.squareSize, c.grey), golden, tolerance)),
                  c.matches)
            << c.name;
    }
}

// A check run from a source tree leaves the tree alone: a mismatching frame goes to the process's own
// folder in the temporary directory, where copies of the program running at once do not meet, and
// neither a mismatch nor a match touches a like-named file in the working directory.
TEST(GoldenImageTest, ARejectedFrameGoesToTheTemporaryDirectoryNotTheWorkingOne)
{
    const testkit::TemporaryDirectory folder("golden-tree");
    const std::filesystem::path tree = folder.path();
    const std::filesystem::path kept = tree / "rejected-square.png";
    // A decoy in the working directory, named as a rejected frame might be. Its text is compared
    // at the end to show that nothing overwrote it.
    std::ofstream(kept) << "committed";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(tree);
    Harness harness(Size(8, 8));
    engine::gfx::SoftwareDevice& device = harness.usePixels();
    harness.scene().addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255), 8, 8));
    harness.step();
    const std::string golden = (tree / "square.png").string();
    const std::string rejected =
        ::testing::TempDir() + "rejected-" + std::to_string(::getpid()) + "/square.png";
    // The golden file does not exist yet, so this comparison must fail and leave the frame at
    // `rejected`.
    const ::testing::AssertionResult missing = engine::testing::matchesGolden(device, golden);
    // Has to be looked up now, because the matching comparison below is expected to remove the
    // rejected frame again.
    const bool keptTheMismatch = std::filesystem::exists(rejected);
    // Stores the device's own frame as the golden picture, so the next comparison must match.
    ASSERT_TRUE(engine::gfx::PngWriter::write(golden, 8, 8, device.screenRowsFromTop()));
    const ::testing::AssertionResult matching = engine::testing::matchesGolden(device, golden);
    // The working directory belongs to the whole process, so it is put back before `folder` is
    // destroyed and other tests run.
    std::filesystem::current_path(previous);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(keptTheMismatch);
    EXPECT_NE(std::string(missing.message()).find(rejected), std::string::npos) << missing.message();
    EXPECT_TRUE(matching);
    EXPECT_FALSE(std::filesystem::exists(rejected));
    std::ifstream in(kept);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "committed");
}

} // namespace
