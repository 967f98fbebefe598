/*
 * Checks the text label that wraps an engine label and passes its settings on to it. The wrapper
 * keeps the text, limit, dimensions and effect settings, and the tests read the inner label to see
 * what arrived there. Its size follows from the rendered text or from set dimensions, and no step
 * of the harness is needed before reading it. Many tests feed odd values, such as fractions,
 * negatives and unknown alignments, and pin down how these are cut, clamped or ignored.
 */
#include "GuiFixture.h"

#include "gui/GUIType.h"
#include "gui/LabelTTF.h"

#include "engine/text/TextLabel.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::LabelTTF;

// The built-in font: a narrow character advances half the size, a line is 1.25 sizes high.
class LabelTTFTest : public GuiFixture {
protected:
    static engine::RefPtr<LabelTTF> label(const std::string& text, float size = 20.0f)
    {
        return engine::RefPtr<LabelTTF>(LabelTTF::create(text, "Arial", size));
    }
};

TEST_F(LabelTTFTest, ItsSizeIsTheRenderedTextsAndItsEngineLabelSitsAtItsCorner)
{
    const auto pLabel = label("abcd");
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->getGUIType(), jqv::gui::kGUI_LabelTTF);
    // Four characters of 10 give 40, and one line gives 25.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(40.0f, 25.0f));
    EXPECT_EQ(pLabel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    engine::TextLabel* pText = pLabel->getTextLabel();
    EXPECT_EQ(pText->getParent(), pLabel.get());
    EXPECT_EQ(pText->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pText->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pText->getString(), "abcd");

    // A size set from outside is not kept, since the text decides it.
    pLabel->setContentSize(engine::Size(300.0f, 300.0f));
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(40.0f, 25.0f));
}

TEST_F(LabelTTFTest, CreateCentresTheTextWhileInitWithTextAlignsItLeft)
{
    const auto pCreated = label("a");
    EXPECT_EQ(pCreated->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentCenter);
    EXPECT_EQ(pCreated->getVerticalAlignment(), jqv::gui::kTextVerticalAlignmentTop);

    const engine::RefPtr<LabelTTF> pInitialised(LabelTTF::create());
    ASSERT_TRUE(pInitialised);
    // A label made without arguments has font size 12 and an empty text, and so no size.
    EXPECT_EQ(pInitialised->getFontSize(), 12.0f);
    EXPECT_EQ(pInitialised->getContentSize(), engine::Size());
    // This second initialisation also changes the alignment to left, unlike create with a text.
    ASSERT_TRUE(pInitialised->initWithText("ab", "Arial", 10.0f));
    EXPECT_EQ(pInitialised->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentLeft);
    // The width is 2 x 5 = 10; the height of 10 x 1.25 = 12.5 is rounded up to 13.
    EXPECT_EQ(pInitialised->getContentSize(), engine::Size(10.0f, 13.0f));
}

TEST_F(LabelTTFTest, TheFontSizeChangesTheSizeAndTheFillColourDoesNot)
{
    const auto pLabel = label("abcd");
    pLabel->setFontFillColor(255, 0, 0);
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(40.0f, 25.0f));
    EXPECT_EQ(pLabel->getTextLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
    pLabel->setFontSize(40.0f);
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(80.0f, 50.0f));
}

TEST_F(LabelTTFTest, TheLimitCutsTheFullTextToo)
{
    const auto pLabel = label("abcdefgh");
    // Eight characters exceed the limit of 5, so the first four stay and the dots follow.
    pLabel->setTextLimit(5, true);
    EXPECT_EQ(pLabel->getShownText(), "abcd...");
    // The stored text is cut too, so the letters after "abcd" cannot be had back by lifting the
    // limit.
    EXPECT_EQ(pLabel->getText(), "abcd...");
    EXPECT_EQ(pLabel->getTextLabel()->getString(), "abcd...");

    // The same limit with the other dots flag is no change.
    pLabel->setTextLimit(5, false);
    // The limit number alone decides whether anything changed; the new flag is dropped with the
    // call.
    EXPECT_TRUE(pLabel->isTextLimitAddDots());

    pLabel->setText("0123456789");
    // The limit stays in force for a later text. This time the stored text remains whole and just
    // the shown one is cut.
    EXPECT_EQ(pLabel->getTextLabel()->getString(), "0123...");
    EXPECT_EQ(pLabel->getText(), "0123456789");
}

TEST_F(LabelTTFTest, SettingTheSameTextStillHandsItToTheEngineLabel)
{
    const auto pLabel = label("abc");
    // Changes the inner label behind the wrapper's back, so the two disagree. Setting the
    // wrapper's text must repair this even though its own text is the same.
    pLabel->getTextLabel()->setString("other");
    pLabel->setText("abc");
    EXPECT_EQ(pLabel->getTextLabel()->getString(), "abc");
}

TEST_F(LabelTTFTest, NegativeDimensionsCountAsNoneAndFractionsAreCut)
{
    const auto pLabel = label("abcd");
    // Both negatives become 0, which means no fixed dimensions, so the size is again that of the
    // text.
    pLabel->setDimensions(engine::Size(-5.0f, -1.0e10f));
    EXPECT_EQ(pLabel->getDimensions(), engine::Size());
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(40.0f, 25.0f));
    pLabel->setDimensions(engine::Size(100.7f, 30.2f));
    EXPECT_EQ(pLabel->getDimensions(), engine::Size(100.0f, 30.0f));
    // With dimensions set, the box and not the text gives the size; 100.7 x 30.2 was cut to 100 x
    // 30.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(100.0f, 30.0f));
}

TEST_F(LabelTTFTest, ShadowAndStrokeReachTheEngineLabelAsWholeNumbers)
{
    const auto pLabel = label("a");
    pLabel->enableShadow(engine::Size(4.0f, -4.0f), 0.5f, 2.9f);
    engine::TextLabel* pText = pLabel->getTextLabel();
    EXPECT_TRUE(pText->isShadowEnabled());
    // The opacity becomes the alpha, cut to a whole number: 0.5 x 255 = 127.5 gives 127. The blur
    // of 2.9 is cut to 2 in the same way.
    EXPECT_EQ(pText->getShadowColor(), engine::Color4B(0, 0, 0, 127));
    EXPECT_EQ(pText->getShadowOffset(), engine::Size(4.0f, -4.0f));
    EXPECT_EQ(pText->getShadowBlurRadius(), 2);

    pLabel->enableStroke(10, 20, 30, 3.7f);
    EXPECT_EQ(pText->getOutlineColor(), engine::Color4B(10, 20, 30, 255));
    // The stroke width is cut and not rounded, so 3.7 gives 3.
    EXPECT_EQ(pText->getOutlineSize(), 3);

    // Either switch turns both effects off; the stored settings bring them back.
    pLabel->disableStroke();
    EXPECT_FALSE(pText->isShadowEnabled());
    EXPECT_FALSE(pText->isOutlineEnabled());
    // Called without arguments, both use the settings from before, so the blur is 2 and the
    // outline 3 again.
    pLabel->enableShadow();
    pLabel->enableStroke();
    EXPECT_EQ(pText->getShadowBlurRadius(), 2);
    EXPECT_EQ(pText->getOutlineSize(), 3);
    pLabel->disableShadow();
    EXPECT_FALSE(pText->isOutlineEnabled());

    // Out of range from a layout: clamped, never wrapped.
    pLabel->enableShadow(engine::Size(), 3.0f, -2.0f);
    // An opacity of 3 is held at the full 255 and a blur of -2 at 0.
    EXPECT_EQ(pText->getShadowColor().a, 255);
    EXPECT_EQ(pText->getShadowBlurRadius(), 0);
}

TEST_F(LabelTTFTest, FlipsMirrorTheEngineLabel)
{
    const auto pLabel = label("a");
    pLabel->setFlippedX(true);
    pLabel->setFlippedY(true);
    // A flip is a scale of -1 on the inner label; the wrapper's own scale is not what is checked
    // here. Clearing the x flip puts that axis back to 1.
    EXPECT_EQ(pLabel->getTextLabel()->getScaleX(), -1.0f);
    EXPECT_EQ(pLabel->getTextLabel()->getScaleY(), -1.0f);
    pLabel->setFlippedX(false);
    EXPECT_EQ(pLabel->getTextLabel()->getScaleX(), 1.0f);
}

TEST_F(LabelTTFTest, AnUnknownAlignmentChangesNothing)
{
    const auto pLabel = label("a");
    // A value outside the known alignments is ignored and the centre alignment from create stays.
    pLabel->setHorizontalAlignment(static_cast<jqv::gui::GUITextHorizontalAlignment>(7));
    EXPECT_EQ(pLabel->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentCenter);
    pLabel->setVerticalAlignment(jqv::gui::kTextVerticalAlignmentBottom);
    EXPECT_EQ(pLabel->getVerticalAlignment(), jqv::gui::kTextVerticalAlignmentBottom);
}

} // namespace
