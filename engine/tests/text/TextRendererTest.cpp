#include "engine/text/TextRenderer.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"
#include "engine/text/BuiltinFontBackend.h"
#include "engine/text/FreeTypeFont.h"
#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

using engine::Color4B;
using engine::FontDefinition;
using engine::RenderedText;
using engine::Size;
using engine::TextRenderer;

Color4B pixelOf(const RenderedText& text, int x, int y)
{
    const std::uint8_t* at = &text.rgba[(static_cast<std::size_t>(y) * text.width + x) * 4];
    return Color4B(at[0], at[1], at[2], at[3]);
}

// The columns of the picture where some pixel has alpha.
std::vector<int> inkedColumns(const RenderedText& text)
{
    std::vector<int> columns;
    for (int x = 0; x < text.width; ++x) {
        for (int y = 0; y < text.height; ++y) {
            if (pixelOf(text, x, y).a > 0) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

FontDefinition sized(float size)
{
    FontDefinition definition;
    definition.fontSize = size;
    return definition;
}

TEST(TextRendererTest, TheBuiltinFontDrawsEachCharacterAsABoxOnItsBaseline)
{
    engine::BuiltinFontBackend font;
    FontDefinition definition = sized(20);
    definition.fillColor = Color4B(255, 0, 0, 128);
    const RenderedText text = TextRenderer::render("a b", definition, font);
    ASSERT_EQ(text.width, 30);
    ASSERT_EQ(text.height, 25);
    // 'a' fills x 1 to 8 of its 10, rows 5 to 19; the space draws nothing.
    EXPECT_EQ(pixelOf(text, 1, 5), Color4B(128, 0, 0, 128));
    EXPECT_EQ(pixelOf(text, 8, 19), Color4B(128, 0, 0, 128));
    EXPECT_EQ(pixelOf(text, 9, 10).a, 0);
    EXPECT_EQ(pixelOf(text, 1, 4).a, 0);
    EXPECT_EQ(pixelOf(text, 1, 20).a, 0);
    EXPECT_EQ(pixelOf(text, 15, 10).a, 0);
    EXPECT_EQ(pixelOf(text, 21, 10).a, 128);
    EXPECT_TRUE(TextRenderer::render("", definition, font).rgba.empty());
}

TEST(TextRendererTest, LinesAlignInTheirBox)
{
    engine::BuiltinFontBackend font;
    struct Case {
        engine::TextHAlignment horizontal;
        engine::TextVAlignment vertical;
        int firstColumn;
        int firstRow;
    };
    const Case cases[] = {
        {engine::TextHAlignment::Left, engine::TextVAlignment::Top, 0, 2},
        {engine::TextHAlignment::Center, engine::TextVAlignment::Center, 15, 15},
        {engine::TextHAlignment::Right, engine::TextVAlignment::Bottom, 30, 29},
    };
    for (const Case& c : cases) {
        FontDefinition definition = sized(10);
        definition.dimensions = Size(40, 40);
        definition.horizontal = c.horizontal;
        definition.vertical = c.vertical;
        const RenderedText text = TextRenderer::render("ab", definition, font);
        ASSERT_EQ(text.width, 40);
        const auto columns = inkedColumns(text);
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front(), c.firstColumn) << static_cast<int>(c.horizontal);
        int firstRow = -1;
        for (int y = 0; y < text.height && firstRow < 0; ++y) {
            if (pixelOf(text, columns.front(), y).a > 0) {
                firstRow = y;
            }
        }
        EXPECT_EQ(firstRow, c.firstRow) << static_cast<int>(c.vertical);
    }
}

TEST(TextRendererTest, OutlineSurroundsTheGlyphsAndTheShadowFallsByItsOffset)
{
    engine::BuiltinFontBackend font;
    FontDefinition definition = sized(20);
    definition.dimensions = Size(20, 30);
    definition.fillColor = Color4B(255, 255, 255, 255);
    definition.outlineSize = 1;
    definition.outlineColor = Color4B(0, 0, 255, 255);
    const RenderedText outlined = TextRenderer::render("a", definition, font);
    EXPECT_EQ(pixelOf(outlined, 0, 10), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelOf(outlined, 1, 10), Color4B(255, 255, 255, 255));
    EXPECT_EQ(pixelOf(outlined, 0, 4).a, 0) << "the corner lies beyond a radius of 1";

    definition.outlineSize = 0;
    definition.shadowEnabled = true;
    definition.shadowColor = Color4B(0, 0, 0, 255);
    definition.shadowOffset = Size(2, -3);
    const RenderedText shadowed = TextRenderer::render("a", definition, font);
    EXPECT_EQ(pixelOf(shadowed, 9, 22), Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixelOf(shadowed, 9, 23).a, 0);
    EXPECT_EQ(pixelOf(shadowed, 1, 5), Color4B(255, 255, 255, 255));
}

TEST(TextRendererTest, RenderingIntoKeptStorageDrawsOnlyTheNewTextAndTakesNoNewMemory)
{
    engine::BuiltinFontBackend font;
    FontDefinition wide = sized(20);
    wide.dimensions = Size(60, 0);
    wide.outlineSize = 1;
    RenderedText kept;
    TextRenderer::render("a long text over three lines", wide, font, kept);
    ASSERT_GT(kept.height, 50);

    const FontDefinition small = sized(20);
    std::size_t allocations = 0;
    {
        const engine::testing::AllocationCounter counter;
        TextRenderer::render("ab\ncd", small, font, kept);
        allocations = counter.getCount();
    }
    EXPECT_EQ(allocations, 0u);
    const RenderedText fresh = TextRenderer::render("ab\ncd", small, font);
    EXPECT_EQ(kept.width, fresh.width);
    EXPECT_EQ(kept.height, fresh.height);
    EXPECT_EQ(kept.rgba, fresh.rgba);

    TextRenderer::render("", small, font, kept);
    EXPECT_EQ(kept.width, 0);
    EXPECT_TRUE(kept.rgba.empty());
}

TEST(TextureTest, TextRenderedIntoATextureIsPremultipliedAndVolatile)
{
    engine::testing::Harness harness;
    FontDefinition definition = sized(10);
    definition.fillColor = Color4B(0, 255, 0, 255);
    engine::Texture* texture = engine::Texture::createWithString("OK", definition);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isVolatile());
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getContentSize(), Size(10, 13));
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::RGBA8888);
    EXPECT_EQ(engine::Texture::createWithString("", definition), nullptr);
}

TEST(TextLabelTest, ALabelDrawsItsTextAsOneQuadTintedByItsColourAndOpacity)
{
    engine::testing::Harness harness;
    engine::TextLabel* label = engine::TextLabel::create("Hi", "", 20);
    label->setPosition(100, 100);
    label->setColor(engine::Color3B(255, 0, 0));
    label->setOpacity(128);
    harness.scene().addChild(label);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    const auto& draw = harness.device().draws()[0];
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(draw.state.texture, label->getTexture()->getName());
    EXPECT_TRUE(draw.state.textureResident);
    EXPECT_EQ(draw.state.blend, engine::gfx::BlendFunc::kPremultipliedAlpha);
    EXPECT_EQ(Color4B(draw.vertices[0].r, draw.vertices[0].g, draw.vertices[0].b, draw.vertices[0].a),
              Color4B(128, 0, 0, 128));
    EXPECT_FLOAT_EQ(draw.vertices[0].x, 90.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].y, 112.5f);
    EXPECT_FLOAT_EQ(draw.vertices[0].v, 1.0f);

    engine::Texture* first = label->getTexture();
    harness.step();
    EXPECT_EQ(label->getTexture(), first) << "an unchanged label keeps its texture";
    label->setString("");
    harness.step();
    EXPECT_TRUE(harness.device().draws().empty());
}

TEST(FreeTypeFontTest, TheSetupsFontRendersLatinAndCjkInsideTheLabelsBox)
{
    auto font = engine::FreeTypeFont::open(engine::FreeTypeFont::kDefaultFontFile);
    ASSERT_TRUE(font) << "scripts/setup installs " << engine::FreeTypeFont::kDefaultFontFile;
    EXPECT_TRUE(font->hasGlyph(U'A'));
    EXPECT_TRUE(font->hasGlyph(0x65E5));
    EXPECT_TRUE(font->hasGlyph(0x3042));
    EXPECT_GT(font->lineHeight(24), 24.0f);
    EXPECT_GT(font->advance(0x65E5, 24), font->advance(U'i', 24));

    FontDefinition definition = sized(24);
    const RenderedText text = TextRenderer::render("Ab \xE6\x97\xA5\xE6\x9C\xAC", definition, *font);
    ASSERT_GT(text.width, 0);
    const auto columns = inkedColumns(text);
    ASSERT_FALSE(columns.empty());
    EXPECT_LT(columns.front(), 4);
    EXPECT_GT(columns.back(), text.width - 6);
    int inked = 0;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            inked += pixelOf(text, x, y).a > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, text.width * text.height / 20);

    engine::testing::Harness harness;
    engine::FontBackend::setCurrent(std::move(font));
    engine::TextLabel* label = engine::TextLabel::create("\xE6\x97\xA5\xE6\x9C\xAC", "", 24);
    EXPECT_EQ(label->getContentSize().height, std::ceil(engine::FontBackend::current().lineHeight(24)));
    harness.scene().addChild(label);
    harness.step();
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getContentSize(), label->getContentSize());
}

// The rows where some pixel is covered, counted from the top.
std::vector<int> coveredRows(const engine::GlyphCoverage& coverage)
{
    std::vector<int> rows;
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (coverage.at(x, y) > 0.0f) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

std::vector<int> inkedRows(const RenderedText& text)
{
    std::vector<int> rows;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            if (pixelOf(text, x, y).a > 0) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// At 20, 24, 26, 28 and 30 the face's line height is a pixel less than its ascender and descender:
// every row of g, p and y must still land in the label's picture.
TEST(FreeTypeFontTest, TheDescendersOfGPAndYLieInsideTheLabelAtEverySize)
{
    auto font = engine::FreeTypeFont::open(engine::FreeTypeFont::kDefaultFontFile);
    ASSERT_TRUE(font) << "scripts/setup installs " << engine::FreeTypeFont::kDefaultFontFile;
    for (const int size : {16, 18, 20, 22, 24, 26, 28, 30, 32}) {
        for (const char32_t letter : {U'g', U'p', U'y'}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", " << static_cast<char>(letter));
            engine::GlyphCoverage alone(4 * size, 4 * size);
            font->drawGlyph(letter, static_cast<float>(size), 0.0f, 2.0f * static_cast<float>(size), alone);
            const std::vector<int> glyphRows = coveredRows(alone);
            ASSERT_FALSE(glyphRows.empty());

            const RenderedText text = TextRenderer::render(std::string(1, static_cast<char>(letter)),
                                                           sized(static_cast<float>(size)), *font);
            const std::vector<int> rows = inkedRows(text);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.size(), glyphRows.size()) << "rows lost";
            EXPECT_EQ(rows.back() - rows.front(), glyphRows.back() - glyphRows.front());
        }
    }
}

} // namespace
