/*
 * Creates sprites from whole textures and from frames of a sprite sheet, at once or through the
 * loader thread, and checks the resulting quads corner by corner. Textures and a small sheet are
 * built in memory and placed in the fixture's storage. The path picks the source:
 * "chara/parts/trimmed.png" is the frame trimmed.png of the sheet chara/parts.bss. The async tests
 * run the engine until the callback has been recorded, then look at the sprite.
 */
#include "../../resource/ResourceManagerFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashRenderer.h"
#include "resource/resources/TextureResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::FlashSprite;
using resourcetest::StorageContents;

// The values are indices into the sprite's quad, so their order must match the order in which the
// sprite writes its vertices.
enum Corner { kTopLeft = 0, kBottomLeft = 1, kTopRight = 2, kBottomRight = 3 };

// Returns a whole DDS file as a string, the form in which storage contents are given; the pixels
// take four bytes each.
std::string texture(std::uint32_t width, std::uint32_t height)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    file.pixels = countingBytes(4 * width * height);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The nine values are x, y, width, height, the two offsets, the untrimmed width and height, and
// the rotated flag, written to the file in this order.
struct SheetFrame {
    std::string name;
    std::int16_t values[9];
};

// A ".bss" file: per frame its rectangle, offset, untrimmed size and rotated flag.
std::string sheetFile(const std::string& textureName, const std::vector<SheetFrame>& frames)
{
    // After two fixed bytes every name stands behind a one-byte length, so a name must stay below
    // 256 characters.
    std::string bytes = std::string("\x04\x02", 2) + static_cast<char>(textureName.size()) + textureName;
    for (const SheetFrame& frame : frames) {
        bytes += static_cast<char>(frame.name.size());
        bytes += frame.name;
        for (std::int16_t value : frame.values) {
            // Low byte first. Masking keeps negative values intact: -3 is written as FD FF.
            bytes += static_cast<char>(value & 0xFF);
            bytes += static_cast<char>((value >> 8) & 0xFF);
        }
    }
    return bytes;
}

// Counts the calls as well as keeping the resource, so that a second call of the callback would be
// noticed.
struct Loaded {
    int calls = 0;
    std::shared_ptr<jqv::Resource> pResource;
};

class FlashSpriteTest : public resourcetest::ResourceManagerFixture {
protected:
    FlashSpriteTest()
    {
        // Initialised before any sprite is created; the destructor ends it again.
        jqv::flash::Engine::initialize();
        startWith(StorageContents()
                      .file("anim/png/whole.dds", texture(64, 32))
                      .file("chara/parts.bss",
                            sheetFile("parts.dds", {{"trimmed.png", {0, 0, 30, 20, 2, -3, 40, 40, 0}},
                                                    {"turned.png", {40, 0, 20, 30, 0, 0, 30, 20, 1}}}))
                      .file("chara/parts.dds", texture(64, 64)));
    }

    ~FlashSpriteTest() override
    {
        // This body runs before the base fixture's destructor, so the engine and the renderer are
        // gone before the fixture is taken down.
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // The callback holds a reference to the caller's Loaded, which must therefore outlive the
    // load.
    FlashSprite::LoadedCallback recordInto(Loaded& loaded)
    {
        return
            [&loaded](const std::shared_ptr<FlashSprite>&, const std::shared_ptr<jqv::Resource>& pResource) {
                ++loaded.calls;
                loaded.pResource = pResource;
            };
    }

    static void expectVertex(const FlashSprite& sprite, Corner corner, float x, float y, float u, float v)
    {
        // Texture v grows downwards while y grows upwards, so an unrotated bottom corner has the
        // larger v.
        const engine::gfx::Vertex& vertex = sprite.getQuad()[corner];
        EXPECT_FLOAT_EQ(vertex.x, x) << "corner " << corner;
        EXPECT_FLOAT_EQ(vertex.y, y) << "corner " << corner;
        EXPECT_FLOAT_EQ(vertex.u, u) << "corner " << corner;
        EXPECT_FLOAT_EQ(vertex.v, v) << "corner " << corner;
        EXPECT_EQ(vertex.z, 0.0f);
    }
};

TEST_F(FlashSpriteTest, AWholeTextureSpansItsSizeWithTheTopLeftAtTheOrigin)
{
    const auto pSprite = FlashSprite::create(nullptr, "anim/png/whole.png");
    ASSERT_TRUE(pSprite);
    ASSERT_TRUE(pSprite->getTexture());
    EXPECT_EQ(pSprite->getContentSize(), Eigen::Vector2f(64.0f, 32.0f));
    expectVertex(*pSprite, kBottomLeft, 0.0f, 0.0f, 0.0f, 1.0f);
    expectVertex(*pSprite, kBottomRight, 64.0f, 0.0f, 1.0f, 1.0f);
    expectVertex(*pSprite, kTopLeft, 0.0f, 32.0f, 0.0f, 0.0f);
    expectVertex(*pSprite, kTopRight, 64.0f, 32.0f, 1.0f, 0.0f);

    pSprite->setFlippedX(true);
    // Flipping swaps u between left and right and leaves the positions of a whole texture alone.
    expectVertex(*pSprite, kBottomLeft, 0.0f, 0.0f, 1.0f, 1.0f);
    expectVertex(*pSprite, kTopRight, 64.0f, 32.0f, 0.0f, 0.0f);
}

TEST_F(FlashSpriteTest, ATrimmedSheetFrameSitsAtItsOffsetWithinTheUntrimmedSize)
{
    const auto pSprite = FlashSprite::create(nullptr, "chara/parts/trimmed.png");
    ASSERT_TRUE(pSprite);
    ASSERT_TRUE(pSprite->getTexture());
    EXPECT_EQ(pSprite->getTexture()->getPath(), "chara/parts.dds");
    EXPECT_EQ(pSprite->getContentSize(), Eigen::Vector2f(40.0f, 40.0f));
    // (2, -3) plus half of what the trim took: (5, 10).
    expectVertex(*pSprite, kBottomLeft, 7.0f, 7.0f, 0.0f, 20.0f / 64.0f);
    // The frame is 30 by 20, so from (7, 7) it reaches (37, 27); the untrimmed 40 by 40 is
    // reported as the content size but does not stretch the quad.
    expectVertex(*pSprite, kTopRight, 37.0f, 27.0f, 30.0f / 64.0f, 0.0f);

    // Mirrored, the offset is taken the other way.
    pSprite->setFlippedX(true);
    // Half the trimmed width less the offset: 5 - 2 = 3. The vertical place stays 7, and u is
    // swapped as for a whole texture.
    expectVertex(*pSprite, kBottomLeft, 3.0f, 7.0f, 30.0f / 64.0f, 20.0f / 64.0f);
}

TEST_F(FlashSpriteTest, ARotatedSheetFrameTakesItsCoordinatesAQuarterTurnRound)
{
    const auto pSprite = FlashSprite::create(nullptr, "chara/parts/turned.png");
    ASSERT_TRUE(pSprite);
    // The quad is 20 wide and 30 high, but in the sheet the frame lies on its side: 30 across,
    // from 40 to 70, and 20 down.
    const float left = 40.0f / 64.0f;
    const float right = 70.0f / 64.0f;
    const float bottom = 20.0f / 64.0f;
    // Centring 20 by 30 in the untrimmed 30 by 20 gives (30 - 20) / 2 = 5 and (20 - 30) / 2 = -5.
    // Going up the sprite moves along u, and going right moves along v.
    expectVertex(*pSprite, kBottomLeft, 5.0f, -5.0f, left, 0.0f);
    expectVertex(*pSprite, kBottomRight, 25.0f, -5.0f, left, bottom);
    expectVertex(*pSprite, kTopLeft, 5.0f, 25.0f, right, 0.0f);
    expectVertex(*pSprite, kTopRight, 25.0f, 25.0f, right, bottom);
}

TEST_F(FlashSpriteTest, AnAsyncSpriteFromATextureDrawsNothingUntilTheLoaderThreadHasDeliveredIt)
{
    Loaded loaded;
    const auto pSprite = FlashSprite::createAsync(nullptr, "anim/png/whole.png", recordInto(loaded));
    ASSERT_TRUE(pSprite);
    // The sprite exists at once but has no texture until the load is delivered during a later
    // step.
    EXPECT_FALSE(pSprite->getTexture());
    ASSERT_TRUE(m_harness.runUntil([&loaded] { return loaded.calls > 0; }, 500));
    // Two more steps give a repeated callback the chance to show itself before the count is
    // checked.
    m_harness.step(2);
    EXPECT_EQ(loaded.calls, 1);
    ASSERT_TRUE(pSprite->getTexture());
    EXPECT_EQ(loaded.pResource, pSprite->getTexture());
    expectVertex(*pSprite, kTopRight, 64.0f, 32.0f, 1.0f, 0.0f);
}

TEST_F(FlashSpriteTest, AnAsyncSpriteFromASheetFrameGetsTheFrameOnceTheSheetsTextureArrives)
{
    Loaded loaded;
    const auto pSprite = FlashSprite::createAsync(nullptr, "chara/parts/trimmed.png", recordInto(loaded));
    ASSERT_TRUE(pSprite);
    EXPECT_FALSE(pSprite->getTexture());
    ASSERT_TRUE(m_harness.runUntil([&loaded] { return loaded.calls > 0; }, 500));
    EXPECT_EQ(loaded.calls, 1);
    ASSERT_TRUE(pSprite->getTexture());
    // The texture is the sheet's, under its own path, and not one named after the frame.
    EXPECT_EQ(pSprite->getTexture()->getPath(), "chara/parts.dds");
    expectVertex(*pSprite, kBottomLeft, 7.0f, 7.0f, 0.0f, 20.0f / 64.0f);
}

TEST_F(FlashSpriteTest, AFrameMissingFromItsSheetLeavesTheSpriteBlankAndStillCallsBack)
{
    Loaded loaded;
    // The sheet exists and just lacks this frame, so a sprite is still returned, unlike for a path
    // that storage does not hold.
    const auto pSprite = FlashSprite::createAsync(nullptr, "chara/parts/none.png", recordInto(loaded));
    ASSERT_TRUE(pSprite);
    ASSERT_TRUE(m_harness.runUntil([&loaded] { return loaded.calls > 0; }, 500));
    m_harness.step(2);
    EXPECT_EQ(loaded.calls, 1);
    // A caller must not take the callback as proof of a texture: here it came and the sprite has
    // none.
    EXPECT_FALSE(pSprite->getTexture());
    EXPECT_TRUE(m_log.contains("[Flash][Error] Not found sprite frame. name:chara/parts/none.png"));
}

TEST_F(FlashSpriteTest, APathNoStorageHoldsGivesNoSprite)
{
    Loaded loaded;
    EXPECT_EQ(FlashSprite::create(nullptr, "anim/png/missing.png"), nullptr);
    EXPECT_EQ(FlashSprite::createAsync(nullptr, "anim/png/missing.png", recordInto(loaded)), nullptr);
    // The null result is the sole sign of failure, as the callback is not called.
    EXPECT_EQ(loaded.calls, 0);
}

} // namespace
