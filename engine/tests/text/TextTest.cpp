#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"
#include "engine/text/BuiltinFont.h"
#include "engine/text/BuiltinFontBackend.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::BuiltinFont;
using engine::Size;

struct MeasureCase {
    const char* text;
    float fontSize;
    float maxWidth;
    Size expected;
};

TEST(BuiltinFontTest, MeasuresWithFixedMetrics)
{
    const MeasureCase cases[] = {
        {"", 20, 0, Size(0, 0)},
        {"Hello", 20, 0, Size(50, 25)},
        {"Hi\nthere", 30, 0, Size(75, 76)},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 24, 0, Size(48, 30)}, // two ideographs
        {"a\xE3\x81\x82", 10, 0, Size(15, 13)},            // narrow plus kana
        {"\xF0\x9F\x98\x80", 16, 0, Size(16, 20)},         // emoji
        {"\xFF\xFE", 10, 0, Size(10, 13)},                 // invalid bytes, narrow each
        {"Level 7", 15, 0, Size(53, 19)},                  // 52.5 rounded up
        {"ab\r\n", 10, 0, Size(10, 26)},
    };
    for (const MeasureCase& c : cases) {
        EXPECT_EQ(BuiltinFont::measure(c.text, c.fontSize, c.maxWidth), c.expected) << c.text;
    }
}

TEST(BuiltinFontTest, WrapsAtSpacesThenAtCharacters)
{
    const auto words = BuiltinFont::layoutLines("one two three", 10, 30);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], U"one");
    EXPECT_EQ(words[1], U"two");
    EXPECT_EQ(words[2], U"three");
    const auto ideographs = BuiltinFont::layoutLines("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 10, 25);
    ASSERT_EQ(ideographs.size(), 2u);
    EXPECT_EQ(ideographs[0].size(), 2u);
    const auto tooWide = BuiltinFont::layoutLines("\xE6\x97\xA5", 10, 4);
    EXPECT_EQ(tooWide.size(), 1u);
    EXPECT_EQ(BuiltinFont::measure("abcdefgh", 10, 20), Size(20, 26));
}

struct LayoutCase {
    const char* text;
    float maxWidth;
    std::vector<std::u32string> expected;
};

// At 10 points a narrow character advances 5 and an ideograph 10.
TEST(BuiltinFontTest, BreaksLinesAtTheirEdges)
{
    const LayoutCase cases[] = {
        {"", 0, {}},
        {"\n", 0, {U"", U""}},
        {"a\n\nb", 0, {U"a", U"", U"b"}},
        {"a\n\nb", 20, {U"a", U"", U"b"}},
        {"ab  cd", 15, {U"ab", U"cd"}},
        {"abc   def", 15, {U"abc", U"def"}},
        {"abcdef gh", 20, {U"abcd", U"ef", U"gh"}},
        {"abcd  ", 20, {U"abcd  "}},
        {"abcde  ", 20, {U"abcd", U"e"}},
        {"abcd efgh\nij kl", 20, {U"abcd", U"efgh", U"ij", U"kl"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 4, {U"\u65E5", U"\u672C"}},
        {"a\xFF", 0, {U"a\uFFFD"}},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(BuiltinFont::layoutLines(c.text, 10, c.maxWidth), c.expected)
            << c.text << " in " << c.maxWidth;
    }
    EXPECT_EQ(BuiltinFont::measure("abcdef gh", 10, 20), Size(20, 39));
    EXPECT_EQ(BuiltinFont::measure("abcd  ", 10, 20), Size(30, 13));
}

TEST(BuiltinFontTest, MeasuringAgainTakesNoNewStorage)
{
    const std::string paragraph = "a first line long enough to wrap\nand a second one";
    const Size first = BuiltinFont::measure(paragraph, 10, 60);
    const engine::testing::AllocationCounter counter;
    EXPECT_EQ(BuiltinFont::measure(paragraph, 10, 60), first);
    EXPECT_EQ(BuiltinFont::measure("short", 10, 0), Size(25, 13));
    EXPECT_EQ(counter.getCount(), 0u);
}

TEST(TextLayoutTest, KeptLinesGiveBackTheStorageOfAVeryLongTextOnly)
{
    engine::BuiltinFontBackend font;
    engine::TextLayout::Lines lines;
    engine::TextLayout::layout("two\nlines", font, 10, 0, lines);
    lines.releaseLarge();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.line(1), U"lines");

    engine::TextLayout::layout(std::string(engine::TextLayout::Lines::kKeptCharacters + 1, 'a'), font, 10, 0,
                               lines);
    EXPECT_EQ(lines.size(), 1u);
    lines.releaseLarge();
    EXPECT_EQ(lines.size(), 0u);
    EXPECT_EQ(lines.text.capacity(), std::u32string().capacity());
}

TEST(TextLabelTest, TheSameTextAgainIsNeitherMeasuredNorRenderedAgain)
{
    engine::testing::Harness harness;
    engine::TextLabel* label = engine::TextLabel::create("Lv.12", "", 20);
    harness.scene().addChild(label);
    // The picture is rendered in the first frame and uploaded in the next.
    harness.step(2);
    engine::Texture* rendered = label->getTexture();
    ASSERT_NE(rendered, nullptr);
    label->setContentSize(Size(1, 1));
    {
        const engine::testing::AllocationCounter counter;
        label->setString("Lv.12");
        harness.step();
        EXPECT_EQ(counter.getCount(), 0u);
    }
    EXPECT_EQ(label->getContentSize(), Size(1, 1));
    EXPECT_EQ(label->getTexture(), rendered);

    label->setString("Lv.130");
    EXPECT_EQ(label->getContentSize(), Size(60, 25));
    harness.step();
    ASSERT_EQ(label->getTexture(), rendered);
    EXPECT_EQ(rendered->getUploadedWidth(), 60);
}

TEST(TextLabelTest, ContentSizeFollowsTextAndDimensions)
{
    engine::testing::Harness harness;
    engine::TextLabel* label = engine::TextLabel::create("Loading", "", 30);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getContentSize(), Size(105, 38));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    label->setDimensions(Size(256, 256));
    EXPECT_EQ(label->getContentSize(), Size(256, 256));
    label->setDimensions(Size(60, 0));
    EXPECT_EQ(label->getContentSize(), Size(60, 76));
    EXPECT_EQ(label->getLineCount(), 2u);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(60, 0));
    EXPECT_EQ(engine::TextLabel::create("x", "Arial", -3)->getContentSize(), Size(0, 0));
}

TEST(TextLabelTest, DisablingEffectsRemovesShadowAndOutlineTogether)
{
    engine::testing::Harness harness;
    engine::TextLabel* label = engine::TextLabel::create("x", "Arial", 20);
    label->enableShadow(engine::Color4B(0, 0, 0, 128), Size(2, -2), 1);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_TRUE(label->isOutlineEnabled());
    label->disableEffects();
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_FALSE(label->isOutlineEnabled());
}

} // namespace
